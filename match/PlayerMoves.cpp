#include "match/PlayerMoves.h"

#include "match/AimingRig.h"
#include "match/CameraPlacement.h"
#include "match/Decisions.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchListener.h"
#include "match/Rendering.h"
#include "match/Seats.h"
#include "match/SelectedFigure.h"
#include "motion/CollisionManager.h"
#include "motion/MotionDriver.h"
#include "motion/MovingBody.h"
#include "motion/SynchronizedMovement.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"

#include <Ogre.h>

#include <cmath>

const Ogre::Vector3 PlayerMoves::kBehindOpenGL(0, 15000, -35000);
const Ogre::Vector3 PlayerMoves::kBehindDirectX(0, 15000, 35000);

namespace
{
// How far above and behind (or before) a figure the overview camera's
// flight to it ends.
constexpr float kGlideHeight = 1000.0f;
constexpr float kGlideBehind = 500.0f;

constexpr int kNoPower = 1;
constexpr int kFullPower = 100;
constexpr int kMiddlePower = 50;
// Power over these gives the launch speed.
constexpr float kBallPowerPerSpeed = 80.0f;
constexpr float kFigurePowerPerSpeed = 50.0f;

bool isGoalkeeper(MovingBody* body)
{
    return body->getKind() == "portiere" || body->getKind() == "goalkeeper";
}

bool isAttacking(const Match& match, MovingBody* body)
{
    return body->getTeam() == match.referee->getAttackingTeam();
}

std::string attackers(const Match& match)
{
    return match.referee->getAttackingTeam();
}

Decision decisionOf(Decision::Kind kind)
{
    Decision d;
    d.kind = kind;
    return d;
}

// The overview camera at `from`, looking at the centre, on screen.
void showOverview(Match& match, const Ogre::Vector3& from)
{
    setCameraPosition(match.camera, from);
    cameraLookAt(match.camera, Ogre::Vector3::ZERO);
    match.view().watch(match.camera);
}

void askGoalkeeperQuestion(Match& match)
{
    match.phase = GamePhase::kKeeperQuestion;
    match.questionOpen = true;
    match.view().questionAsked(match.messages->keeperQuestionText(match.language));
}
} // namespace

bool PlayerMoves::chooseFigure(Match& match, MovingBody* body)
{
    // Only the attacking side's own figures can be chosen, even while the
    // card of one of them is still on screen.
    if (!body || !isAttacking(match, body))
        return false;
    const std::string side = body->getTeam();
    match.view().refereeBoxHidden();
    match.selection->select(body);
    if (match.cameraPlayer->isAttached())
        AimingRig::takeDown(match);
    if (!isGoalkeeper(body))
        prepareShot(match);
    else
        askGoalkeeperQuestion(match);
    Decision picked = decisionOf(Decision::Kind::kPick);
    picked.body = Decisions::indexOf(match, body);
    Decisions::taken(match, picked, side);
    return true;
}

void PlayerMoves::prepareShot(Match& match)
{
    AimingRig::build(match);
    SelectedFigure* selection = match.selection;
    const Ogre::Vector3 at = selection->getBody()->getNode()->_getDerivedPosition();
    const float behind = selection->isAway() ? -kGlideBehind : kGlideBehind;
    const Ogre::Vector3 target(at.x, at.y + kGlideHeight, at.z + behind);
    match.sync->begin(Ogre::Vector3::ZERO, target);
    match.phase = GamePhase::kCameraTurnToFigure;
}

bool PlayerMoves::turnTo(Match& match, const Ogre::Quaternion& orientation)
{
    MovingBody* body = match.selection ? match.selection->getBody() : nullptr;
    if (!body)
        return false;
    body->getNode()->setOrientation(orientation);
    Decision aimed = decisionOf(Decision::Kind::kAim);
    aimed.values[0] = orientation.w;
    aimed.values[1] = orientation.x;
    aimed.values[2] = orientation.y;
    aimed.values[3] = orientation.z;
    // The attacking side aims, be it a figure or the ball of a restart.
    Decisions::taken(match, aimed, attackers(match));
    return true;
}

bool PlayerMoves::startPowerMarker(Match& match)
{
    match.phase = GamePhase::kPower;
    Decision started = decisionOf(Decision::Kind::kPowerStart);
    started.values[0] = float(match.motion->mPowerDirection);
    Decisions::taken(match, started, attackers(match));
    return true;
}

int PlayerMoves::powerFromMarker(float markerX, bool away)
{
    const int f = std::abs(int(std::floor(markerX)));
    // The away side's bar faces the other way: the two are mirror images.
    const bool stronger = away ? markerX > 0 : markerX < 0;
    int power = kMiddlePower;
    if (markerX != 0)
        power = stronger ? kMiddlePower + 2 * f : kMiddlePower - 2 * f;
    if (power <= 0)
        power = kNoPower;
    if (power >= kFullPower)
        power = kFullPower;
    return power;
}

bool PlayerMoves::flickAt(Match& match, float markerX)
{
    MovingBody* body = match.selection->getBody();
    Ogre::SceneNode* marker = match.rendering->mPowerMarkerNode;
    // The power phase is entered only with a rig on the selection.
    if (!body || !marker || !AimingRig::exists(match))
        return false;
    const std::string side = attackers(match);
    Ogre::Vector3 stopped = marker->getPosition();
    stopped.x = markerX;
    marker->setPosition(stopped);
    const int power = powerFromMarker(markerX, match.selection->isAway());
    // The player camera's direction as the aim last turned the figure,
    // whenever between two ticks the flick comes.
    match.scene->getRootSceneNode()->_update(true, false);
    launch(match, body, AimingRig::facing(match), power);
    Decision flicked = decisionOf(Decision::Kind::kFlick);
    flicked.values[0] = markerX;
    Decisions::taken(match, flicked, side);
    return true;
}

void PlayerMoves::launch(Match& match, MovingBody* body, const Ogre::Vector3& facing, int power)
{
    Referee* referee = match.referee;
    match.motion->mPowerMarker.x = 0;
    match.phase = match.defensiveMove ? GamePhase::kDefensiveMove : GamePhase::kShot;
    match.cameraHome = attackers(match) == "OpenGL" ? kBehindOpenGL : kBehindDirectX;
    showOverview(match, match.cameraHome);
    match.view().refereeBoxHidden();

    body->setDirection(Ogre::Vector3(facing.x, 0, facing.z));
    body->setLaunched(true);
    const bool restart = body->getKind() == "pallone";
    // The side that flicks the ball for a restart has touched it.
    if (restart)
        referee->noteRestartTouch();
    const float divisor = restart ? kBallPowerPerSpeed : kFigurePowerPerSpeed;
    body->setSpeed(power / divisor);
    body->setInMotion(true);
    match.motion->mMoving.push_back(body);

    AimingRig::takeDown(match);
}

bool PlayerMoves::giveUpAim(Match& match)
{
    const std::string side = attackers(match);
    // The figure keeps the turn it was given. A goalkeeper's shot that is
    // given up is no goalkeeper's shot: both goalkeepers parry again.
    AimingRig::takeDown(match);
    match.keeperDefends = true;
    match.phase = GamePhase::kChooseFigure;
    Decisions::taken(match, decisionOf(Decision::Kind::kCancelAim), side);
    return true;
}

Ogre::Vector3 PlayerMoves::insideGoalkeeperArea(Ogre::Vector3 p, bool away)
{
    if (p.x <= -kKeeperMaxX)
        p.x = -kKeeperMaxX;
    if (p.x >= kKeeperMaxX)
        p.x = kKeeperMaxX;
    if (away)
    {
        if (p.z > kKeeperGoalLine)
            p.z = kKeeperGoalLine;
        if (p.z < kKeeperNearLine)
            p.z = kKeeperNearLine;
    }
    else
    {
        if (p.z < -kKeeperGoalLine)
            p.z = -kKeeperGoalLine;
        if (p.z > -kKeeperNearLine)
            p.z = -kKeeperNearLine;
    }
    return p;
}

bool PlayerMoves::placeGoalkeeperAt(Match& match, const Ogre::Vector3& at)
{
    MovingBody* keeper = match.selection ? match.selection->getBody() : nullptr;
    if (!keeper)
        return false;
    Ogre::SceneNode* node = keeper->getNode();
    node->setPosition(insideGoalkeeperArea(Ogre::Vector3(at.x, node->getPosition().y, at.z),
                                           match.selection->isAway()));
    Decision slid = decisionOf(Decision::Kind::kKeeperAt);
    slid.values[0] = node->getPosition().x;
    slid.values[1] = node->getPosition().z;
    Decisions::taken(match, slid, attackers(match));
    return true;
}

bool PlayerMoves::putGoalkeeperDown(Match& match)
{
    MovingBody* keeper = match.selection ? match.selection->getBody() : nullptr;
    if (!keeper)
        return false;
    // The click is judged where the goalkeeper stands at the click: while
    // it touches another body it is refused, and the box says why.
    if (CollisionManager(match).checkGoalkeeperPlacement())
        return false;
    match.referee->setContact(false);
    // The goalkeeper stays where it was put: its record and its start
    // position follow the node, so a later shot does not snap it back.
    keeper->setPositionOnly(keeper->getNode()->getPosition());
    keeper->restoreOrCommit(false);
    match.view().refereeBoxHidden();
    match.phase = GamePhase::kChooseFigure;
    Decisions::taken(match, decisionOf(Decision::Kind::kKeeperDown), attackers(match));
    return true;
}

std::string PlayerMoves::askedSide(const Match& match)
{
    if (!match.referee)
        return "";
    return match.phase == GamePhase::kKeeperQuestion ? match.referee->getAttackingTeam()
                                                     : match.referee->getDefendingTeam();
}

void PlayerMoves::answer(Match& match, bool yes)
{
    if (!match.questionOpen)
        return;
    // The goalkeeper question is the attacking side's, the defensive one
    // the defending side's.
    const std::string side = Seats::sideToAct(match);
    match.questionOpen = false;
    match.view().questionClosed();
    if (match.phase == GamePhase::kKeeperQuestion)
        yes ? goalkeeperShoots(match) : goalkeeperIsPlaced(match);
    else
        yes ? defendersMove(match) : attackersPlayOn(match);
    Decision answered = decisionOf(Decision::Kind::kAnswer);
    answered.yes = yes;
    Decisions::taken(match, answered, side);
}

void PlayerMoves::goalkeeperShoots(Match& match)
{
    match.keeperDefends = false;
    match.view().refereeBoxHidden();
    if (match.selection->getBody())
        prepareShot(match);
}

void PlayerMoves::goalkeeperIsPlaced(Match& match)
{
    match.keeperDefends = true;
    // A goalkeeper that a shot carried out of its area starts its
    // placement on the area's nearest edge.
    if (MovingBody* keeper = match.selection->getBody())
        keeper->getNode()->setPosition(
            insideGoalkeeperArea(keeper->getNode()->getPosition(), match.selection->isAway()));
    match.say(match.messages->keeperPlacementText(match.language));
    match.phase = GamePhase::kPlaceKeeper;
}

void PlayerMoves::defendersMove(Match& match)
{
    Referee* referee = match.referee;
    match.say(match.messages->chooseDefenderText(referee->getDefendingTeam(), match.language));
    referee->swapTurn();
    match.defensiveMove = true;
    referee->setContact(false);
    referee->sendCameraHome();
}

void PlayerMoves::attackersPlayOn(Match& match)
{
    match.say(match.messages->attackTurnText(attackers(match), match.language));
}
