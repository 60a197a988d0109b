/*
 * Keeps one controller pointer per side and uses the match's phase and referee to tell whose move
 * is awaited and whether the player at this computer may make it. Sides are told apart only by
 * comparing with "OpenGL", so any other name reads and writes the Direct-X seat. A null seat is
 * the local player, and no controller is ever deleted here.
 */
#include "match/Seats.h"

#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/SideController.h"
#include "rules/Referee.h"

namespace
{
const char* const kOpenGL = "OpenGL";

// The phases in which the attacking side has the next move: picking,
// aiming, the power marker, the goalkeeper's question and placement, and
// the camera flights that lead to them.
constexpr int kAttackersMove[] = {
    GamePhase::kChooseFigure,  GamePhase::kAim,          GamePhase::kPower,
    GamePhase::kPlaceKeeper,   GamePhase::kKeeperQuestion, GamePhase::kCameraToSide,
    GamePhase::kCameraTurnToFigure, GamePhase::kCameraToFigure, GamePhase::kCameraToEnd};
} // namespace

void Seats::seat(const std::string& team, SideController* controller)
{
    (team == kOpenGL ? mOpenGL : mDirectX) = controller;
}

SideController* Seats::controllerOf(const std::string& team) const
{
    return team == kOpenGL ? mOpenGL : mDirectX;
}

bool Seats::allLocal() const
{
    return !mOpenGL && !mDirectX;
}

Seats::Who Seats::whoPlays(const std::string& team) const
{
    const SideController* controller = controllerOf(team);
    if (!controller)
        return Who::kYou;
    return controller->playsOnAnotherComputer() ? Who::kFriend : Who::kComputer;
}

Seats::Seats(Match& match) : mMatch(match) {}

std::string Seats::sideToAct(const Match& match)
{
    if (!match.referee)
        return "";
    bool attackers = false;
    // Linear scan, so the result holds whatever the order of kAttackersMove.
    for (int phase : kAttackersMove)
        attackers = attackers || phase == match.phase;
    if (!attackers)
        return "";
    // The defensive question is the defenders' to answer.
    if (match.phase == GamePhase::kChooseFigure && match.questionOpen)
        return match.referee->getDefendingTeam();
    return match.referee->getAttackingTeam();
}

// A seat holding the match blocks the player whoever's turn it is. Otherwise the player acts when
// no side is awaited or the awaited side has no controller. For example, with Direct-X seated by a
// controller and attacking in kAim, the result is false.
bool Seats::localPlayerMayAct() const
{
    for (SideController* controller : {mOpenGL, mDirectX})
        if (controller && controller->holdsTheMatch())
            return false;
    const std::string side = sideToAct(*mMatch);
    return side.empty() || !controllerOf(side);
}

void Seats::afterTick()
{
    for (SideController* controller : {mOpenGL, mDirectX})
        if (controller)
            controller->afterTick();
}

void Seats::newMatch()
{
    for (SideController* controller : {mOpenGL, mDirectX})
        if (controller)
            controller->newMatch();
}
