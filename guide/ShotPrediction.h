#pragma once

#include <OgreVector.h>

#include <vector>

// What a flick will do, foreseen on a copy of the match: where the aimed
// body and the ball stand after every tick of the shot (pitch-local, as the
// bodies keep them), what the aimed body touches first, and what the
// referee will make of it.
struct ShotPrediction
{
    struct Places
    {
        Ogre::Vector3 figure = Ogre::Vector3::ZERO;
        Ogre::Vector3 ball = Ogre::Vector3::ZERO;
    };

    enum class FirstTouch
    {
        kNothing,  // the aimed body runs into no other body
        kBall,     // the ball, as a shot should
        kTeamMate, // a figure of its own side
        kOpponent  // an opponent's figure: a foul, unless the ball came first
    };

    // One entry a tick, from the first tick of the shot to the one that
    // ended it (before the referee's restart moves anything).
    std::vector<Places> ticks;
    // Where the aimed body and the ball stand once the referee has judged
    // the shot: back where they stood after a foul, the ball on its
    // restart spot after an out.
    Places judged;

    FirstTouch firstTouch = FirstTouch::kNothing;
    // The tick of the aimed body's first touch, and of the ball's first
    // move; -1 when none comes.
    int firstTouchTick = -1;
    int ballMovesTick = -1;
    // The tick the ball first came off a post, or -1.
    int postTick = -1;

    bool foul = false;  // a foul or a forbidden contact: everything goes back
    bool goal = false;  // the ball ends in a goal (either one)
    bool out = false;   // over a side line or a goal line
    // The aimed body is the ball (a restart): its way is the ball's.
    bool ballAimed = false;
};
