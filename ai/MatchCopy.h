#pragma once

#include "ai/ShotOutcome.h"
#include "ai/ShotPlan.h"
#include "match/Rendering.h"
#include "match/SelectedFigure.h"
#include "motion/MotionDriver.h"
#include "motion/SynchronizedMovement.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"

#include <string>

namespace Ogre
{
class Camera;
class SceneManager;
}

// A copy of the match that the computer tries its moves on: a scene of its
// own (the real meshes, for the real contacts) with its own referee, motion
// driver and selection. Each try copies the real match as it stands, plays
// the move with the game's own flick, ticks and referee until it has been
// judged, and reads what came of it; nothing of the real match is touched
// (no sound, no HUD, no camera, no score, no real body). Used on the
// game's thread, between two ticks.
class MatchCopy
{
public:
    MatchCopy();
    ~MatchCopy();

    MatchCopy(const MatchCopy&) = delete;
    MatchCopy& operator=(const MatchCopy&) = delete;

    // Plays `plan` for `side` on a fresh copy of the real match and tells
    // what followed. The real match must wait for that side's move (a
    // figure to pick, or the selection to aim).
    ShotOutcome tryMove(const ShotPlan& plan, const std::string& side);

    // A move left to run longer than this is cut short (it never happens
    // in play: the stuck-shot rule ends a shot long before).
    static constexpr int kMostTicks = 6000;

private:
    void build();
    void copyRealMatch(Rendering& real, const Referee& referee, const MotionDriver& motion,
                       Ogre::Camera* cameraPlayer, int cameraPlayerTurned);
    void flick(const ShotPlan& plan);
    ShotOutcome judge(const std::string& side, int scoreFor, int scoreAgainst);
    void runUntilJudged(ShotOutcome& outcome);

    Ogre::SceneManager* mScene = nullptr;
    Ogre::Camera* mCamera = nullptr;
    Ogre::Camera* mCameraPlayer = nullptr;
    int mCameraPlayerTurned = 0;
    Referee mReferee;
    MotionDriver mMotion;
    Rendering mRendering;
    RuleMessages mMessages;
    SynchronizedMovement mSync;
    SelectedFigure mSelection;
};
