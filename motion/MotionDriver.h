#pragma once

#include "match/MatchLink.h"

#include <OgreVector.h>

#include <string>
#include <vector>

class MovingBody;

namespace Ogre
{
class SceneManager;
}

// Owns the lists of a shot in progress and advances it one simulation tick
// per update: keeps the player camera on screen while a figure is aimed,
// sweeps the power marker, and steps every body in motion until the shot
// or the defensive move is over.
class MotionDriver
{
public:
    // The frame rate the power marker is paced with: the tick rate.
    static constexpr float kPowerMarkerRate = 60.0f;
    // More passes than this finding the same pair end a stuck shot.
    static constexpr int kMostRepeats = 10;

    explicit MotionDriver(Match& match);

    // One simulation tick, by game phase.
    void update();

    // Clears both motion flags of every body of the match.
    void stopAll();

    // The end of the match: the pitch and the teams disappear, the match's
    // overlays go, the winner's banner, the cup and the fireworks come up
    // to the champions' music.
    void startCeremony();

    int mPowerDirection;
    Ogre::Vector3 mPowerMarker;
    // Bodies in motion in the order they were set going; a body struck
    // twice is listed twice.
    std::vector<MovingBody*> mMoving;
    // Bodies of this shot that have come to rest, in the order they stopped.
    std::vector<MovingBody*> mMoved;
    std::string mLastStruck;
    std::string mLastStriker;
    // Collision passes of this shot that found the same pair as the pass
    // before; more than 10 ends a stuck shot.
    int mRepeatCount;
    // Ticks left of the pause after a goal.
    int mGoalPauseTicks = 0;

    // Nothing of the match is left in the scene, and nothing of the match
    // points into it: the bodies, the selection, the lists of the last
    // shot, the pitch's nodes.
    static void emptyTheScene(Match& match);

private:
    // The match this driver moves.
    MatchLink mMatch;
    void sweepPowerMarker();
    // Phases 4 and 7: steps the moving bodies or ends the motion.
    void advanceMotion(bool defensive);
    // What follows once everything of a shot or of a defensive move has
    // stopped.
    void finishShot();
    // The referee's decision on a shot that has stopped, and what follows
    // it: the restart, the next turn, or the ceremony.
    void judgeShot();
    // The pause after a goal runs on ticks; the kick-off follows it.
    void waitOutGoalPause();
    void finishDefensiveMove();
    // After a whistled decision the ball is selected and aimed.
    void restartWithTheBall();
    // The restart is aimed at the goal of the side that does not take it.
    void aimAtTheOpponentsGoal(MovingBody* ball);
    // The lists, the stuck counter and the last pair start empty.
    void clearMotion();
};
