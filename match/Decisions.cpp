/*
 * Checks a Decision against the match and applies it. fitsNow gates each kind on the phase and on
 * the scene being built. take then checks the decision's values and passes it to the matching
 * PlayerMoves call. taken hands a decision that took effect to the match's decisionTaken callback.
 * Bodies are named by their index in the rendering's allBodies list, which indexOf produces and
 * kPick reads back.
 */
#include "match/Decisions.h"

#include "match/AimingRig.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/PlayerMoves.h"
#include "match/Rendering.h"
#include "match/SelectedFigure.h"
#include "motion/MotionDriver.h"
#include "motion/MovingBody.h"

#include <Ogre.h>

#include <algorithm>
#include <cmath>

namespace
{
// The power marker never runs past these (MotionDriver turns it at 25 and
// 27); a stop farther out is no stop the marker could make.
constexpr float kMarkerReach = 30.0f;
// An orientation is a unit quaternion; one this far off is refused.
constexpr float kUnitSlack = 1e-3f;

// Values may come from another computer, so a NaN or an infinity is refused before it reaches the
// scene.
bool finite(const float* values, int count)
{
    return std::all_of(values, values + count, [](float v) { return std::isfinite(v); });
}

// Besides the phase, aiming needs a rig and a selected body, so aim decisions never act on a body
// without a rig.
bool aimsNow(const Match& match)
{
    return match.phase == GamePhase::kAim && AimingRig::exists(match) && match.selection &&
           match.selection->getBody();
}
} // namespace

int Decisions::indexOf(const Match& match, const MovingBody* body)
{
    if (!match.rendering)
        return -1;
    const std::vector<MovingBody*> all = match.rendering->allBodies();
    const auto at = std::find(all.begin(), all.end(), body);
    return at == all.end() ? -1 : int(at - all.begin());
}

bool Decisions::fitsNow(const Match& match, const Decision& d)
{
    if (!match.rendering || !match.rendering->isSceneBuilt())
        return false;
    const int phase = match.phase;
    switch (d.kind)
    {
    case Decision::Kind::kPick:
        // Picks wait while a question is open, so a defensive question in this phase takes answers
        // but not picks.
        return phase == GamePhase::kChooseFigure && !match.questionOpen;
    case Decision::Kind::kAim:
    case Decision::Kind::kPowerStart:
    case Decision::Kind::kCancelAim:
        return aimsNow(match);
    case Decision::Kind::kFlick:
        return phase == GamePhase::kPower;
    case Decision::Kind::kAnswer:
        return match.questionOpen &&
               (phase == GamePhase::kKeeperQuestion || phase == GamePhase::kChooseFigure);
    case Decision::Kind::kKeeperAt:
    case Decision::Kind::kKeeperDown:
        return phase == GamePhase::kPlaceKeeper;
    }
    return false;
}

bool Decisions::take(Match& match, const Decision& d)
{
    if (!fitsNow(match, d))
        return false;
    switch (d.kind)
    {
    case Decision::Kind::kPick:
    {
        const std::vector<MovingBody*> all = match.rendering->allBodies();
        // An index from outside may fall out of range; it is refused rather than read.
        if (d.body < 0 || d.body >= int(all.size()))
            return false;
        return PlayerMoves::chooseFigure(match, all[std::size_t(d.body)]);
    }
    case Decision::Kind::kAim:
    {
        const Ogre::Quaternion q(d.values[0], d.values[1], d.values[2], d.values[3]);
        // Norm() must lie within 0.001 of 1. For example, (1,0,0,0) passes and (1.01,0,0,0) is
        // refused.
        if (!finite(d.values, 4) || std::fabs(q.Norm() - 1.0f) > kUnitSlack)
            return false;
        return PlayerMoves::turnTo(match, q);
    }
    case Decision::Kind::kPowerStart:
        // Only the two sweep directions are accepted, so the int cast below gives exactly 1 or -1.
        if (d.values[0] != 1.0f && d.values[0] != -1.0f)
            return false;
        match.motion->mPowerDirection = int(d.values[0]);
        return PlayerMoves::startPowerMarker(match);
    case Decision::Kind::kFlick:
        // A stop beyond 30 either way is refused: 26 passes, -31 fails.
        if (!finite(d.values, 1) || std::fabs(d.values[0]) > kMarkerReach)
            return false;
        return PlayerMoves::flickAt(match, d.values[0]);
    case Decision::Kind::kCancelAim:
        return PlayerMoves::giveUpAim(match);
    case Decision::Kind::kAnswer:
        PlayerMoves::answer(match, d.yes);
        return true;
    case Decision::Kind::kKeeperAt:
        if (!finite(d.values, 2))
            return false;
        // The goalkeeper's height is always 0; x and z come from values[0] and values[1].
        return PlayerMoves::placeGoalkeeperAt(match, Ogre::Vector3(d.values[0], 0, d.values[1]));
    case Decision::Kind::kKeeperDown:
        return PlayerMoves::putGoalkeeperDown(match);
    }
    return false;
}

void Decisions::taken(const Match& match, const Decision& decision, const std::string& side)
{
    if (match.decisionTaken)
        match.decisionTaken(decision, side);
}
