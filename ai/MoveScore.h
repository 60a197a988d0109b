#pragma once

#include <string>

struct ShotOutcome;

// How much the computer likes what a move led to, from the side that made
// it: a small table of weights over the outcome (see MoveScore.cpp).
class MoveScore
{
public:
    // A shot: goals, keeping the turn, fouls and outs, where the ball
    // ends between the two goals and who stands nearest to it.
    static float ofShot(const ShotOutcome& outcome, const std::string& side);
    // A defensive move: a figure between the ball and the side's own goal,
    // without touching anything it may not.
    static float ofDefensiveMove(const ShotOutcome& outcome, const std::string& side);
};
