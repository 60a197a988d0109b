#pragma once

#include "ai/ShotPlan.h"

#include <string>
#include <vector>

class SeededRandom;

// The moves worth trying for one side in the real match as it stands.
class CandidateMoves
{
public:
    // Shots: with the selected body when it is already aimed (`onlyBody`,
    // its place among the match's bodies: the ball for a restart, a
    // goalkeeper that has said it shoots), else with the side's figures
    // best placed to reach the ball; each sent at a point of the goal, a
    // team-mate or the space ahead, at several powers. `count` of them,
    // the likeliest first.
    static std::vector<ShotPlan> shots(const std::string& side, int count, SeededRandom& random,
                                       int onlyBody = -1);
    // Defensive moves: the side's outfield figures nearest the ball's way
    // to its own goal, sent onto that way.
    static std::vector<ShotPlan> defensiveMoves(const std::string& side, int count,
                                                SeededRandom& random);

    // The heading the player camera must face for a body to go along a
    // pitch-local direction (the flick keeps the facing's x and scales its
    // z by 3/4).
    static float headingAlong(float dx, float dz);
    // The even powers the marker can stop at, 2 to 100, nearest to `power`.
    static int reachablePower(float power);
};
