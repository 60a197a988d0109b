#include "ai/MatchCopy.h"

#include "match/AimingRig.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/PlayerMoves.h"
#include "motion/MovingBody.h"

#include <Ogre.h>

#include <algorithm>
#include <cmath>
#include <limits>

// The player camera is turned and read by its own orientation, as the
// aiming rig does; the engine marks that use deprecated in favour of nodes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace
{
constexpr float kGoalLineZ = 46.0f;
// The aim is turned until it faces the heading this nearly (degrees).
constexpr int kMostTurns = 4;
constexpr float kFacingReached = 1e-3f;

bool isMoving(int phase)
{
    return phase == GamePhase::kShot || phase == GamePhase::kDefensiveMove;
}

float headingOf(const Ogre::Vector3& facing)
{
    return Ogre::Math::ATan2(facing.x, facing.z).valueDegrees();
}

float wrapped(float degrees)
{
    while (degrees > 180.0f)
        degrees -= 360.0f;
    while (degrees < -180.0f)
        degrees += 360.0f;
    return degrees;
}

float flatDistance(const Ogre::Vector3& a, const Ogre::Vector3& b)
{
    return Ogre::Vector2(a.x - b.x, a.z - b.z).length();
}

// How far `p` stands from the segment from `a` to `b`, on the pitch.
float distanceToSegment(const Ogre::Vector3& p, const Ogre::Vector3& a, const Ogre::Vector3& b)
{
    const Ogre::Vector2 ab(b.x - a.x, b.z - a.z);
    const Ogre::Vector2 ap(p.x - a.x, p.z - a.z);
    const float length2 = ab.squaredLength();
    const float t = length2 > 0 ? Ogre::Math::Clamp(ap.dotProduct(ab) / length2, 0.0f, 1.0f) : 0;
    return (ap - ab * t).length();
}

int scoreOf(const Referee& referee, const std::string& side)
{
    return side == "OpenGL" ? referee.mScoreOpenGL : referee.mScoreDirectX;
}

std::string otherSide(const std::string& side)
{
    return side == "OpenGL" ? "Direct-X" : "OpenGL";
}
} // namespace

MatchCopy::MatchCopy(const Match& real) : mTrial(real) {}

ShotOutcome MatchCopy::tryMove(const ShotPlan& plan, const std::string& side)
{
    const Referee& real = *mTrial.real().referee;
    const int scoreFor = scoreOf(real, side);
    const int scoreAgainst = scoreOf(real, otherSide(side));

    mTrial.takeStateOfReal();
    flick(plan);
    ShotOutcome outcome;
    runUntilJudged(outcome);
    const ShotOutcome judged = judge(side, scoreFor, scoreAgainst);
    outcome.goalFor = judged.goalFor;
    outcome.goalAgainst = judged.goalAgainst;
    outcome.ourMoveNext = judged.ourMoveNext;
    outcome.ball = judged.ball;
    outcome.nearestOwn = judged.nearestOwn;
    outcome.nearestOpponent = judged.nearestOpponent;
    outcome.guardGap = judged.guardGap;
    return outcome;
}

// The move as the player makes it: the rig on the body, the body turned
// until the camera faces the heading, the flick at the power.
void MatchCopy::flick(const ShotPlan& plan)
{
    Match& match = mTrial.match();
    MovingBody* body = mTrial.bodies().allBodies().at(plan.body);
    // A goalkeeper that shoots does not parry in its own shot.
    if (body->getKind() == "portiere" && !match.defensiveMove)
        match.keeperDefends = false;
    mTrial.selection().select(body);
    AimingRig::build(match);
    // Turned as the mouse turns it, until the camera faces the heading.
    for (int turn = 0; turn < kMostTurns; ++turn)
    {
        match.scene->getRootSceneNode()->_update(true, false);
        const float left =
            wrapped(plan.heading - headingOf(match.cameraPlayer->getDerivedDirection()));
        if (std::fabs(left) < kFacingReached)
            break;
        body->getNode()->yaw(Ogre::Degree(left));
    }
    match.phase = GamePhase::kPower;
    PlayerMoves::launch(match, body, match.cameraPlayer->getDerivedDirection(), plan.power);
}

void MatchCopy::runUntilJudged(ShotOutcome& outcome)
{
    const Match& match = mTrial.match();
    const Referee& referee = mTrial.referee();
    outcome.ticks = mTrial.runWhileMoving([&match, &referee, &outcome] {
        if (!isMoving(match.phase))
            return;
        outcome.foul = outcome.foul || referee.isFoul() || referee.hasContact();
        outcome.out = outcome.out || referee.mSideOut || referee.mGoalLineOut;
    });
}

ShotOutcome MatchCopy::judge(const std::string& side, int scoreFor, int scoreAgainst)
{
    const Referee& referee = mTrial.referee();
    Rendering& bodies = mTrial.bodies();
    ShotOutcome outcome;
    outcome.goalFor = scoreOf(referee, side) > scoreFor;
    outcome.goalAgainst = scoreOf(referee, otherSide(side)) > scoreAgainst;
    const bool goal = outcome.goalFor || outcome.goalAgainst;
    // After a goal the side that conceded kicks off.
    outcome.ourMoveNext = goal ? outcome.goalAgainst : referee.getAttackingTeam() == side;
    outcome.ball = goal ? Ogre::Vector3::ZERO : bodies.mBall->getPosition();
    const Ogre::Vector3 ownGoal(0, 0, side == "OpenGL" ? -kGoalLineZ : kGoalLineZ);
    outcome.nearestOwn = outcome.nearestOpponent = outcome.guardGap =
        std::numeric_limits<float>::max();
    for (MovingBody* body : bodies.allBodies())
    {
        if (body == bodies.mBall)
            continue;
        const float distance = flatDistance(body->getPosition(), outcome.ball);
        if (body->getTeam() == side)
        {
            outcome.nearestOwn = std::min(outcome.nearestOwn, distance);
            if (body->getKind() != "portiere")
                outcome.guardGap = std::min(
                    outcome.guardGap, distanceToSegment(body->getPosition(), outcome.ball, ownGoal));
        }
        else
        {
            outcome.nearestOpponent = std::min(outcome.nearestOpponent, distance);
        }
    }
    return outcome;
}

#pragma GCC diagnostic pop
