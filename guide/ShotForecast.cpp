/*
 * Foresees a flick by replaying it on a TrialMatch copy of the real match and recording each
 * tick's places, the first touch and the referee's verdict. Results are cached by the facing's
 * exact bits and the power. A hash of the real match's bodies, selection, defensive flags,
 * attacking team, keep count and language drops the cache whenever any of these changes. During a
 * run, the copy's listener calls (bodyStruck, postStruck) write into the prediction being built,
 * using mRunning and mTick.
 */
#include "guide/ShotForecast.h"

#include "match/Decisions.h"
#include "match/GamePhase.h"
#include "match/PlayerMoves.h"
#include "match/SelectedFigure.h"
#include "motion/MovingBody.h"

#include <OgreSceneNode.h>

#include <algorithm>
#include <cstring>
#include <set>

namespace
{
// The marker's places on its bar run within these bounds (it turns once it
// passes one, by at most a stride).
constexpr int kMarkerReach = 30;

// Keys compare facings bit for bit, so 0.0 and -0.0 in a component make separate cache entries.
std::uint32_t bitsOf(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// FNV-1a over the bytes of a value.
struct Print
{
    std::uint64_t value = 1469598103934665603ull;
    void add(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
            value = (value ^ bytes[i]) * 1099511628211ull;
    }
    void add(float f) { add(&f, sizeof f); }
    // Hashes the int's bytes in host order, so prints are compared only within one process.
    void add(int i) { add(&i, sizeof i); }
    void add(const std::string& s) { add(s.data(), s.size()); }
};
} // namespace

// The copy's match reports its collisions here, so the listener calls hear the trial's shots and
// never the real match's.
ShotForecast::ShotForecast(const Match& real) : mTrial(real)
{
    mTrial.match().listener = this;
}

const std::vector<int>& ShotForecast::reachablePowers()
{
    // Built once on the first call: every integer marker place from -30 to 30, in both directions,
    // deduplicated and sorted by the set.
    static const std::vector<int> powers = [] {
        std::set<int> found;
        for (int x = -kMarkerReach; x <= kMarkerReach; ++x)
            for (bool away : {false, true})
                found.insert(PlayerMoves::powerFromMarker(float(x), away));
        return std::vector<int>(found.begin(), found.end());
    }();
    return powers;
}

ShotForecast::Key ShotForecast::keyOf(const Ogre::Vector3& facing, int power)
{
    return Key(bitsOf(facing.x), bitsOf(facing.y), bitsOf(facing.z), power);
}

std::uint64_t ShotForecast::printOfReal() const
{
    const Match& real = mTrial.real();
    Print print;
    for (MovingBody* body : real.rendering->allBodies())
    {
        const Ogre::Vector3 at = body->getPosition();
        const Ogre::Quaternion turn = body->getNode()->getOrientation();
        for (float f : {at.x, at.y, at.z, turn.w, turn.x, turn.y, turn.z})
            print.add(f);
    }
    // The selection's index in the body list, so choosing another body changes the print even if
    // nothing moves.
    print.add(Decisions::indexOf(real, real.selection->getBody()));
    // Packs two flags into one int: 1 and 0 give 2, and 0 and 1 give 1.
    print.add(int(real.defensiveMove) * 2 + int(real.keeperDefends));
    print.add(real.referee->getAttackingTeam());
    print.add(real.referee->mKeepCount);
    print.add(real.language);
    return print.value;
}

// mPrint starts at 0, so the first call normally counts as a change and raises the generation to
// 1.
void ShotForecast::forgetIfChanged()
{
    const std::uint64_t print = printOfReal();
    if (print == mPrint)
        return;
    mPrint = print;
    mForeseen.clear();
    ++mGeneration;
}

// Does not re-hash the real match, so the answer can be stale after it changes and until the next
// foresee.
bool ShotForecast::hasForeseen(const Ogre::Vector3& facing, int power) const
{
    return mForeseen.count(keyOf(facing, power)) > 0;
}

// The returned reference stays valid across later inserts into the map, but not across a change
// that clears it.
const ShotPrediction& ShotForecast::foresee(const Ogre::Vector3& facing, int power)
{
    forgetIfChanged();
    const Key key = keyOf(facing, power);
    auto found = mForeseen.find(key);
    if (found == mForeseen.end())
        found = mForeseen.emplace(key, run(facing, power)).first;
    return found->second;
}

ShotPrediction ShotForecast::run(const Ogre::Vector3& facing, int power)
{
    ShotPrediction prediction;
    const Match& real = mTrial.real();
    // Finds the copy's body by position in the body list, so both lists must be in the same order.
    const int aimed = Decisions::indexOf(real, real.selection->getBody());
    // With no selected body, an empty prediction is returned, and foresee caches it like any
    // other.
    if (aimed < 0)
        return prediction;

    // Every run starts from the real match's current state, never from an earlier trial's
    // leftovers.
    mTrial.takeStateOfReal();
    Match& match = mTrial.match();
    Rendering& bodies = mTrial.bodies();
    mAimed = bodies.allBodies().at(std::size_t(aimed));
    MovingBody* ball = bodies.mBall;
    prediction.ballAimed = mAimed == ball;
    mRunning = &prediction;
    mTick = 0;

    const Referee& referee = mTrial.referee();
    // The flick as the player's Space gives it.
    PlayerMoves::launch(match, mAimed, facing, power);
    Ogre::Vector3 ballBefore = ball->getPosition();
    mTrial.runWhileMoving([&] {
        ++mTick;
        const bool ended =
            match.phase != GamePhase::kShot && match.phase != GamePhase::kDefensiveMove;
        prediction.foul = prediction.foul || referee.isFoul() || referee.hasContact();
        prediction.out = prediction.out || referee.mSideOut || referee.mGoalLineOut;
        prediction.goal = prediction.goal || referee.getGoalState() != 0;
        if (ended)
            return;
        prediction.ticks.push_back({mAimed->getPosition(), ball->getPosition()});
        // Records the tick before the move as an index into ticks: if the ball first moves during
        // the third tick, the value is 2.
        if (prediction.ballMovesTick < 0 && ball->getPosition() != ballBefore)
            prediction.ballMovesTick = mTick - 1;
        ballBefore = ball->getPosition();
    });
    prediction.judged = {mAimed->getPosition(), ball->getPosition()};
    // Cleared so that later listener calls from the copy outside a run are ignored.
    mRunning = nullptr;
    mAimed = nullptr;
    return prediction;
}

void ShotForecast::bodyStruck(MovingBody* striker, MovingBody* struck)
{
    // Only the aimed body's first collision counts; any later ones are ignored.
    if (!mRunning || striker != mAimed || mRunning->firstTouchTick >= 0)
        return;
    mRunning->firstTouchTick = mTick;
    if (struck->getKind() == "pallone")
        mRunning->firstTouch = ShotPrediction::FirstTouch::kBall;
    else if (struck->getTeam() == striker->getTeam())
        mRunning->firstTouch = ShotPrediction::FirstTouch::kTeamMate;
    else
        mRunning->firstTouch = ShotPrediction::FirstTouch::kOpponent;
}

void ShotForecast::postStruck(MovingBody* body)
{
    // Records only the ball's first contact with a post.
    if (mRunning && body == mTrial.bodies().mBall && mRunning->postTick < 0)
        mRunning->postTick = mTick;
}
