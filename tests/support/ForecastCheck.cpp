/*
 * Checks, flick by flick, that the shot guide's forecast matches the real shot bit for bit. The
 * constructor hooks the shown match's decision callback and chains onto its tick listener. A
 * power-start decision snapshots the real match into a held TrialMatch. The following flick
 * decision forecasts from that snapshot and starts watching. afterTick() then compares each real
 * tick against the forecast, and compareJudged() checks the resting places once the motion stops.
 * Each flick yields at most one failure line.
 */
#include "tests/support/ForecastCheck.h"

#include "match/AimingRig.h"
#include "match/Decision.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/PlayerMoves.h"
#include "match/Rendering.h"
#include "match/SelectedFigure.h"
#include "motion/MovingBody.h"

#include <Ogre.h>

#include <cstring>
#include <sstream>

namespace
{
// memcmp compares raw bits, so 0.0 and -0.0 differ and identical NaNs match.
bool sameBits(const Ogre::Vector3& a, const Ogre::Vector3& b)
{
    return std::memcmp(a.ptr(), b.ptr(), 3 * sizeof(float)) == 0;
}

bool samePlaces(const ShotPrediction::Places& a, const ShotPrediction::Places& b)
{
    return sameBits(a.figure, b.figure) && sameBits(a.ball, b.ball);
}

std::string placesText(const ShotPrediction::Places& p)
{
    std::ostringstream out;
    // Nine significant digits are enough to tell any two distinct floats apart in the message.
    out.precision(9);
    out << "figure (" << p.figure.x << ", " << p.figure.z << ") ball (" << p.ball.x << ", "
        << p.ball.z << ")";
    return out.str();
}

bool isMoving(int phase)
{
    // Both a shot and a defensive move count as the shot still running.
    return phase == GamePhase::kShot || phase == GamePhase::kDefensiveMove;
}
} // namespace

ForecastCheck::ForecastCheck(std::string matchName) : mName(std::move(matchName))
{
    Match& shown = Match::shown();
    shown.decisionTaken = [this](const Decision& d, const std::string&) {
        if (d.kind == Decision::Kind::kPowerStart)
            powerStarted();
        else if (d.kind == Decision::Kind::kFlick)
            flicked(d.values[0]);
    };
    // An existing tick listener, such as ComputerMatch's shot counter, keeps running first. The
    // new listener captures `this`, so the match's owner must clear it before this object is
    // destroyed.
    std::function<void()> before = shown.rendering->mAfterTick;
    shown.rendering->mAfterTick = [this, before] {
        if (before)
            before();
        afterTick();
    };
}

ForecastCheck::~ForecastCheck()
{
    Match::shown().decisionTaken = nullptr;
}

void ForecastCheck::powerStarted()
{
    Match& shown = Match::shown();
    if (!mHeld)
    {
        // The held match and its forecaster are made on the first power start and reused for every
        // later flick.
        mHeld = std::make_unique<TrialMatch>(shown);
        mForecast = std::make_unique<ShotForecast>(mHeld->match());
    }
    // The way the flick takes, as the aim left the player camera.
    shown.scene->getRootSceneNode()->_update(true, false);
    mFacing = AimingRig::facing(shown);
    mHeld->takeStateOfReal();
    // Only a flick that follows a snapshot is checked; flicked() consumes the snapshot.
    mHeldNow = true;
    // A guide that foresees flicks on the match itself, as the window's
    // does, changes nothing of it.
    if (!mOnTheMatch)
        mOnTheMatch = std::make_unique<ShotForecast>(shown);
    // Foreseeing on the live match at the lowest and highest reachable powers must leave it
    // untouched. Any change would show up as a tick mismatch in the real shot.
    for (int power : {ShotForecast::reachablePowers().front(), ShotForecast::reachablePowers().back()})
        mOnTheMatch->foresee(mFacing, power);
}

void ForecastCheck::flicked(float markerX)
{
    if (!mHeldNow)
        return;
    mHeldNow = false;
    const Match& held = mHeld->match();
    // The power is read against the held match, which equals the shown match as of the power
    // start.
    const int power = PlayerMoves::powerFromMarker(markerX, held.selection->isAway());
    mExpected = mForecast->foresee(mFacing, power);
    mAimed = Match::shown().selection->getBody();
    mWatching = true;
    mLaunchedFrom = {mAimed->getPosition(), Match::shown().rendering->mBall->getPosition()};
    mTick = 0;
    mFailed = false;
    ++mFlicks;
    goals += mExpected.goal;
    // An out that is also a goal counts only as a goal.
    outs += mExpected.out && !mExpected.goal;
    fouls += mExpected.foul;
    posts += mExpected.postTick >= 0;
}

void ForecastCheck::afterTick()
{
    if (!mWatching)
        return;
    const Match& shown = Match::shown();
    const ShotPrediction::Places now{mAimed->getPosition(), shown.rendering->mBall->getPosition()};
    // A flick made within a tick (the computer acts at a tick's end) moves
    // nothing until the next one.
    if (mTick == 0 && isMoving(shown.phase) && samePlaces(now, mLaunchedFrom))
        return;
    if (!isMoving(shown.phase))
    {
        mWatching = false;
        compareJudged();
        return;
    }
    // A tick index past the forecast's length means the real shot runs longer than foreseen. Only
    // the first divergence of a flick is reported.
    if (!mFailed && (mTick >= mExpected.ticks.size() || !samePlaces(mExpected.ticks[mTick], now)))
    {
        mFailed = true;
        std::ostringstream out;
        out << mName << ", flick " << mFlicks << ": at tick " << mTick << " of the shot "
            << placesText(now) << ", foreseen "
            << (mTick < mExpected.ticks.size() ? placesText(mExpected.ticks[mTick])
                                                : "the shot over after " +
                                                      std::to_string(mExpected.ticks.size()) +
                                                      " ticks");
        failures.push_back(out.str());
    }
    ++mTick;
}

void ForecastCheck::compareJudged()
{
    // A flick that already diverged mid-shot gets no second line.
    if (mFailed)
        return;
    const Match& shown = Match::shown();
    const ShotPrediction::Places judged{mAimed->getPosition(),
                                        shown.rendering->mBall->getPosition()};
    std::ostringstream out;
    out << mName << ", flick " << mFlicks << ": ";
    // The length mismatch is reported before the judged places, since resting places after a shot
    // of the wrong length say little.
    if (mTick != mExpected.ticks.size())
        out << "the shot lasted " << mTick << " ticks, foreseen " << mExpected.ticks.size();
    else if (!samePlaces(judged, mExpected.judged))
        out << "judged " << placesText(judged) << ", foreseen " << placesText(mExpected.judged);
    else
        return;
    failures.push_back(out.str());
}
