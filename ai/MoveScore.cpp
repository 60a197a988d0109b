#include "ai/MoveScore.h"

#include "ai/ShotOutcome.h"

#include <algorithm>

namespace
{
// The weights of a shot's outcome.
struct ShotWeights
{
    float goalFor = 1000.0f;
    float goalAgainst = -1000.0f;
    // The next move is ours: the turn kept, or the restart after the other
    // side's out or foul.
    float ourMoveNext = 120.0f;
    float foul = -60.0f;
    float out = -30.0f;
    // Per unit the ball stands nearer the goal attacked than the middle
    // line (the pitch runs from -46 to 46).
    float ballForward = 3.0f;
    // With the other side to move: per unit its nearest figure stands from
    // the ball (up to kFarEnough). With ours: per unit ours stands away.
    float opponentAway = 2.0f;
    float ownAway = -1.5f;
};
constexpr ShotWeights kShot;

// The weights of a defensive move's outcome.
struct DefenceWeights
{
    // Per unit of gap left between the ball's way to goal and the nearest
    // figure of ours (up to kFarEnough).
    float guardGap = -8.0f;
    float forbiddenContact = -200.0f;
};
constexpr DefenceWeights kDefence;

// Distances beyond this count no more.
constexpr float kFarEnough = 20.0f;
constexpr float kGoalLineZ = 46.0f;

float towardsGoalAttacked(float z, const std::string& side)
{
    return side == "OpenGL" ? z : -z;
}
} // namespace

float MoveScore::ofShot(const ShotOutcome& outcome, const std::string& side)
{
    if (outcome.goalFor)
        return kShot.goalFor;
    if (outcome.goalAgainst)
        return kShot.goalAgainst;
    float score = 0.0f;
    if (outcome.ourMoveNext)
        score += kShot.ourMoveNext + kShot.ownAway * std::min(outcome.nearestOwn, kFarEnough);
    else
        score += kShot.opponentAway * std::min(outcome.nearestOpponent, kFarEnough);
    if (outcome.foul)
        score += kShot.foul;
    if (outcome.out)
        score += kShot.out;
    const float forward = std::clamp(towardsGoalAttacked(outcome.ball.z, side), -kGoalLineZ,
                                     kGoalLineZ);
    return score + kShot.ballForward * forward;
}

float MoveScore::ofDefensiveMove(const ShotOutcome& outcome, const std::string&)
{
    float score = kDefence.guardGap * std::min(outcome.guardGap, kFarEnough);
    if (outcome.foul)
        score += kDefence.forbiddenContact;
    return score;
}
