/*
 * Turns a match standing between two moves into bytes and back. capture gathers each body's node
 * and motion values, the referee's record and the match's flags into a State. State::visit walks
 * every field once in a fixed order, writing through a Bytes made on an output vector or reading
 * through one made on input, so the order for writing and for reading is the same code. apply
 * reads the bytes into a State built on a copy of the match's own referee, checks everything, and
 * only then writes bodies, referee, selection and phase back into the match. Bodies are matched by
 * their place in the rendering's list of all bodies, so both computers need the same roster in the
 * same order.
 */
#include "net/MatchSnapshot.h"

#include "match/AimingRig.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchListener.h"
#include "match/Rendering.h"
#include "match/SelectedFigure.h"
#include "motion/MotionDriver.h"
#include "motion/MovingBody.h"
#include "rules/Referee.h"

#include <Ogre.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

namespace
{
// Index 0, the empty name, stands for no side. A side goes on the wire as its index here, so a
// name not in this list is written as 0 and comes back empty.
const char* const kSides[] = {"", "OpenGL", "Direct-X"};
// The phases a match between two moves may stand in.
const int kPhasesBetweenMoves[] = {
    GamePhase::kChooseFigure,  GamePhase::kAim,          GamePhase::kPower,
    GamePhase::kPlaceKeeper,   GamePhase::kKeeperQuestion, GamePhase::kGoalPause,
    GamePhase::kCameraToSide,  GamePhase::kCameraTurnToFigure, GamePhase::kCameraToFigure,
    GamePhase::kCameraToEnd,   GamePhase::kCeremony};
// Nothing of a match lies this far from the pitch's middle.
constexpr float kFarthest = 1.0e5f;
// No scene node of the match has a longer name.
constexpr int kMostName = 64;

// The bytes, value by value, in one order for writing and reading.
class Bytes
{
public:
    // Writing mode: each value's bytes are appended to *out, and the same range checks still run
    // on what is written.
    explicit Bytes(std::vector<std::uint8_t>* out) : mOut(out) {}
    // Reading mode: values are taken from the start of in. The first short or out-of-range value
    // clears ok for good, after which raw copies nothing more, so later fields keep what they
    // held.
    Bytes(const std::vector<std::uint8_t>& in) : mIn(&in) {}

    bool ok() const { return mOk; }
    // Only a reader can be at its end. apply uses this to refuse bytes left over after the last
    // field.
    bool atEnd() const { return mIn && mAt == mIn->size(); }

    // Refuses NaN, infinities and anything beyond kFarthest, which bounds quaternion parts and
    // speeds as well as positions.
    void number(float& v)
    {
        raw(&v, sizeof v);
        if (!std::isfinite(v) || std::fabs(v) > kFarthest)
            mOk = false;
    }
    void vector(Ogre::Vector3& v)
    {
        number(v.x);
        number(v.y);
        number(v.z);
    }
    void quaternion(Ogre::Quaternion& q)
    {
        number(q.w);
        number(q.x);
        number(q.y);
        number(q.z);
    }
    // A flag is one byte, 0 or 1; any other byte read marks the input bad.
    void flag(bool& b)
    {
        std::uint8_t v = b ? 1 : 0;
        raw(&v, 1);
        if (v > 1)
            mOk = false;
        b = v == 1;
    }
    // Held as a 4-byte signed integer. A value read outside [least, most] is still stored, but ok
    // turns false.
    void count(int& v, int least, int most)
    {
        std::int32_t w = v;
        raw(&w, sizeof w);
        if (w < least || w > most)
            mOk = false;
        v = w;
    }
    // A scene node's name (the bodies last struck and striking), plain
    // text of at most kMostName letters.
    void name(std::string& s)
    {
        // Written as a count from 0 to kMostName and then the letters, so "abc" takes 4 + 3 = 7
        // bytes. A bad length returns before the resize, so no allocation follows from a wild
        // count, and any byte outside printable ASCII fails the read.
        int length = int(s.size());
        count(length, 0, kMostName);
        if (!mOk)
            return;
        s.resize(std::size_t(length));
        raw(s.data(), s.size());
        for (char c : s)
            if (c < 0x20 || c > 0x7e)
                mOk = false;
    }
    // A side's name, or none.
    void side(std::string& s)
    {
        // When writing, index is found from s. When reading, count overwrites it from the bytes,
        // and its range 0..2 keeps kSides[index] in bounds.
        int index = 0;
        for (int i = 0; i < int(std::size(kSides)); ++i)
            if (s == kSides[i])
                index = i;
        count(index, 0, int(std::size(kSides)) - 1);
        if (mOk)
            s = kSides[index];
    }

private:
    // Copies the value's bytes in this computer's own byte order. The check compares the bytes
    // left with size, so it cannot overflow past the end of the input.
    void raw(void* v, std::size_t size)
    {
        if (mOut)
        {
            const auto* b = static_cast<const std::uint8_t*>(v);
            mOut->insert(mOut->end(), b, b + size);
            return;
        }
        if (!mOk || mIn->size() - mAt < size)
        {
            mOk = false;
            return;
        }
        std::memcpy(v, mIn->data() + mAt, size);
        mAt += size;
    }
    std::vector<std::uint8_t>* mOut = nullptr;
    const std::vector<std::uint8_t>* mIn = nullptr;
    std::size_t mAt = 0;
    bool mOk = true;
};

// Everything a snapshot holds, gathered from the match or to be given to it.
struct State
{
    // One moving body: the scene node's position and turn plus its motion values. With 4-byte
    // floats that is five 12-byte vectors, a 16-byte quaternion, two 4-byte numbers and two flag
    // bytes, 86 bytes in all.
    struct Body
    {
        Ogre::Vector3 node, rollAngles, direction, position, startPosition;
        Ogre::Quaternion turn;
        float speed = 0, deceleration = 0;
        bool launched = false, inMotion = false;
    };
    // Names and rules the bytes do not carry come from this referee's.
    explicit State(const Referee& from) : referee(from) {}

    std::vector<Body> bodies;
    // A full copy. Fields the bytes do not carry stay as the source referee had them, and apply
    // copies the whole object back.
    Referee referee;
    int reason = 0;
    bool keeperDefends = true, defensiveMove = false, matchOver = false;
    int phase = 0, selected = -1, goalPauseTicks = 0;
    std::string lastStruck, lastStriker;

    // The one list of fields and their order, shared by writer and reader. A body count outside
    // 0..64 resizes to no bodies, so no allocation is made for a wild number, and the failed
    // reader copies nothing further.
    template <class Visit> void visit(Visit& v)
    {
        int bodyCount = int(bodies.size());
        v.count(bodyCount, 0, 64);
        bodies.resize(std::size_t(v.ok() ? bodyCount : 0));
        for (Body& b : bodies)
        {
            v.vector(b.node);
            v.quaternion(b.turn);
            v.vector(b.rollAngles);
            v.vector(b.direction);
            v.vector(b.position);
            v.vector(b.startPosition);
            v.number(b.speed);
            v.number(b.deceleration);
            v.flag(b.launched);
            v.flag(b.inMotion);
        }
        Referee& r = referee;
        v.count(r.mScoreOpenGL, 0, 99);
        v.count(r.mScoreDirectX, 0, 99);
        v.count(r.mGoalsToWin, 1, 99);
        v.flag(r.mEventWhistled);
        v.count(r.mKeepCount, -99, 99);
        v.side(r.mAttackingTeam);
        v.side(r.mDefendingTeam);
        v.side(r.mLastTouch);
        v.side(r.mFirstTouch);
        v.flag(r.mSideOut);
        v.flag(r.mGoalLineOut);
        v.flag(r.mFoul);
        v.flag(r.mContact);
        v.count(r.mGoalState, -99, 99);
        v.vector(r.mOutPosition);
        // reason is kept apart from the referee as a plain int so it can be range-checked. apply
        // narrows it to a RuleMessages::Reason only after checking it against GoalKickOff.
        v.count(reason, 0, 255);
        v.side(r.mReasonTeam);
        v.side(r.mConcededBy);
        v.flag(keeperDefends);
        v.flag(defensiveMove);
        v.flag(matchOver);
        v.count(phase, 0, 255);
        // -1 means no body is selected. apply also checks the upper end against the real body
        // count.
        v.count(selected, -1, 63);
        v.count(goalPauseTicks, 0, 100000);
        v.name(lastStruck);
        v.name(lastStriker);
    }
};

// A node's turn exactly as the bytes hold it: the engine's setter would
// normalise it once more and change its last bits, and the two matches
// would part again.
struct ExactTurn : Ogre::Node
{
    // Taking &ExactTurn::mOrientation yields a pointer to the Ogre::Node member, which lets this
    // code write that protected field on any node. needUpdate then marks the node's derived
    // transform as stale.
    static void set(Ogre::Node* node, const Ogre::Quaternion& turn)
    {
        Ogre::Quaternion Ogre::Node::*orientation = &ExactTurn::mOrientation;
        node->*orientation = turn;
        node->needUpdate();
    }
};

// A linear search of the short list above; apply refuses any phase not in it.
bool isPhaseBetweenMoves(int phase)
{
    return std::find(std::begin(kPhasesBetweenMoves), std::end(kPhasesBetweenMoves), phase) !=
           std::end(kPhasesBetweenMoves);
}
} // namespace

// Returns empty bytes when the scene, referee or motion driver is missing, and hashOfMatch then
// hashes that empty vector.
std::vector<std::uint8_t> MatchSnapshot::capture(const Match& match)
{
    std::vector<std::uint8_t> bytes;
    if (!match.rendering || !match.rendering->isSceneBuilt() || !match.referee || !match.motion)
        return bytes;
    State s(*match.referee);
    // The order of this list is the order on the wire, and apply relies on it when it gives the
    // bytes of body i to body i.
    const std::vector<MovingBody*> all = match.rendering->allBodies();
    for (MovingBody* body : all)
    {
        State::Body b;
        b.node = body->getNode()->getPosition();
        b.turn = body->getNode()->getOrientation();
        b.rollAngles = body->mRollAngles;
        b.direction = body->mDirection;
        b.position = body->mPosition;
        b.startPosition = body->mStartPosition;
        b.speed = body->mSpeed;
        b.deceleration = body->mDeceleration;
        b.launched = body->mLaunched;
        b.inMotion = body->mInMotion;
        s.bodies.push_back(b);
    }
    s.reason = int(match.referee->mReason);
    s.keeperDefends = match.keeperDefends;
    s.defensiveMove = match.defensiveMove;
    s.matchOver = match.matchOver;
    s.phase = match.phase;
    // The selection goes out as an index into all; no selection, or a body not in the list,
    // becomes -1.
    MovingBody* chosen = match.selection ? match.selection->getBody() : nullptr;
    const auto at = std::find(all.begin(), all.end(), chosen);
    s.selected = at == all.end() ? -1 : int(at - all.begin());
    s.goalPauseTicks = match.motion->mGoalPauseTicks;
    s.lastStruck = match.motion->mLastStruck;
    s.lastStriker = match.motion->mLastStriker;
    Bytes out(&bytes);
    s.visit(out);
    return bytes;
}

// 64-bit FNV-1a, as the header names it: each byte is xored in, then the hash is multiplied by the
// FNV prime. An empty vector hashes to the starting value, so any two empty captures compare
// equal.
std::uint64_t MatchSnapshot::hashOf(const std::vector<std::uint8_t>& bytes)
{
    std::uint64_t hash = 1469598103934665603ull;
    for (std::uint8_t b : bytes)
    {
        hash ^= b;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Every check comes before the first write to the match, so a false return leaves the match as it
// was.
bool MatchSnapshot::apply(Match& match, const std::vector<std::uint8_t>& bytes)
{
    if (!match.rendering || !match.rendering->isSceneBuilt())
        return false;
    const std::vector<MovingBody*> all = match.rendering->allBodies();
    // Names and rules the bytes do not carry come from this match.
    State s(*match.referee);
    Bytes in(bytes);
    s.visit(in);
    // Refuses bytes that are short or too long, a roster of another size, a phase not between
    // moves, a selection past the last body, and a reason beyond the last known one. The lower
    // bounds were already enforced by visit's count ranges.
    if (!in.ok() || !in.atEnd() || s.bodies.size() != all.size() || !isPhaseBetweenMoves(s.phase) ||
        s.selected >= int(all.size()) || s.reason > int(RuleMessages::Reason::GoalKickOff))
        return false;
    // One side attacks, the other defends.
    const std::string& attacking = s.referee.mAttackingTeam;
    if (attacking.empty() || s.referee.mDefendingTeam.empty() ||
        attacking == s.referee.mDefendingTeam)
        return false;
    // Each turn's norm must lie within 1e-3 of 1, because ExactTurn puts it on the node without
    // normalising it.
    for (const State::Body& b : s.bodies)
        if (std::fabs(b.turn.Norm() - 1.0f) > 1e-3f)
            return false;

    // Whatever was being aimed or asked belongs to the match that was.
    match.questionOpen = false;
    match.view().questionClosed();
    AimingRig::takeDown(match);
    for (std::size_t i = 0; i < all.size(); ++i)
    {
        const State::Body& b = s.bodies[i];
        MovingBody* body = all[i];
        body->getNode()->setPosition(b.node);
        ExactTurn::set(body->getNode(), b.turn);
        body->mRollAngles = b.rollAngles;
        body->mDirection = b.direction;
        body->mPosition = b.position;
        body->mStartPosition = b.startPosition;
        body->mSpeed = b.speed;
        body->mDeceleration = b.deceleration;
        body->mLaunched = b.launched;
        body->mInMotion = b.inMotion;
    }
    *match.referee = s.referee;
    // Set after the whole referee was copied, since that copy still carried this match's old
    // reason.
    match.referee->mReason = RuleMessages::Reason(s.reason);
    match.keeperDefends = s.keeperDefends;
    match.defensiveMove = s.defensiveMove;
    match.matchOver = s.matchOver;
    // A selection of -1 passes a null body to select.
    match.selection->select(s.selected < 0 ? nullptr : all[std::size_t(s.selected)]);
    // Clearing the list of moving bodies stops any motion that ran before the bodies were moved to
    // their new places.
    match.motion->mMoving.clear();
    match.motion->mGoalPauseTicks = s.goalPauseTicks;
    match.motion->mLastStruck = s.lastStruck;
    match.motion->mLastStriker = s.lastStriker;
    // A move half made is made again from the choice of a figure.
    const bool midMove = s.phase == GamePhase::kAim || s.phase == GamePhase::kPower ||
                         s.phase == GamePhase::kPlaceKeeper ||
                         s.phase == GamePhase::kKeeperQuestion ||
                         s.phase == GamePhase::kCameraTurnToFigure ||
                         s.phase == GamePhase::kCameraToFigure;
    // For example, a snapshot taken in kPower leaves this match in kChooseFigure, while kGoalPause
    // or kCeremony are kept as they came.
    match.phase = midMove ? GamePhase::kChooseFigure : s.phase;
    // Makes the scene graph recompute derived positions and turns now, because ExactTurn went
    // around the setter.
    match.scene->getRootSceneNode()->_update(true, false);
    // Called after the referee was replaced, so the view shows the score taken from the bytes.
    match.view().scoreChanged(match.referee->mScoreDirectX, match.referee->mScoreOpenGL);
    return true;
}
