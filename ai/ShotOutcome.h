#pragma once

#include <OgreVector.h>

// What a move led to on the copy of the match, once the referee had
// judged it, seen from the side that made it.
struct ShotOutcome
{
    bool goalFor = false;
    bool goalAgainst = false;
    bool foul = false;        // a foul, or a forbidden contact in a defensive move
    bool out = false;         // over a side line or a goal line
    bool ourMoveNext = false; // the turn kept, or the restart is ours
    // Where the ball stands for the next move, pitch-local.
    Ogre::Vector3 ball = Ogre::Vector3::ZERO;
    // The nearest figure of each side to the ball.
    float nearestOwn = 0.0f;
    float nearestOpponent = 0.0f;
    // How near one of the side's figures stands to the line from the ball
    // to the middle of its own goal (what a defensive move is for).
    float guardGap = 0.0f;
    // Simulation ticks the move took to come to rest.
    int ticks = 0;
};
