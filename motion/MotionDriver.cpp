#include "motion/MotionDriver.h"

#include "app/Application.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/SelectedFigure.h"
#include "motion/MovingBody.h"
#include "motion/SimulationTicker.h"
#include "motion/SynchronizedMovement.h"
#include "rules/Referee.h"

#include <OgreViewport.h>

MotionDriver::MotionDriver()
    : mPowerDirection(1), mPowerMarker(0, 50, -2), mLastStruck(""), mLastStriker(""),
      mRepeatCount(0)
{
}

void MotionDriver::update()
{
    // Every tick lasts the same, so every tick steps the same.
    timeStep = SimulationTicker::kTimeStep;

    switch (gamePhase)
    {
    case 2:
        // While a figure is aimed the player camera stays on screen.
        if (app.mViewport && app.mCameraPlayer)
            app.mViewport->setCamera(app.mCameraPlayer);
        break;
    case 3:
        sweepPowerMarker();
        break;
    case 4:
        advanceMotion(false);
        break;
    case 7:
        advanceMotion(true);
        break;
    default:
        break;
    }
}

void MotionDriver::sweepPowerMarker()
{
    const float stride = app.mSyncMovement->getStep("energia", kPowerMarkerRate);
    // The marker turns once it reaches a bound, so it overshoots by at most
    // one stride.
    if (app.mSelection->isAway())
    {
        if (mPowerMarker.x >= 25)
            mPowerDirection = -mPowerDirection;
        if (mPowerMarker.x < -25)
            mPowerDirection = -mPowerDirection;
        mPowerMarker.x = mPowerMarker.x + mPowerDirection * stride;
        mPowerMarker.y = 49;
    }
    else
    {
        if (mPowerMarker.x >= 27)
            mPowerDirection = -mPowerDirection;
        if (mPowerMarker.x < -27)
            mPowerDirection = -mPowerDirection;
        mPowerMarker.x = mPowerMarker.x - mPowerDirection * stride;
        mPowerMarker.y = 50;
    }
}

void MotionDriver::advanceMotion(bool defensive)
{
    if (mMoving.empty() || mRepeatCount > 10)
    {
        gamePhase = 1;
        stopAll();
        if (defensive)
            finishDefensiveMove();
        else
            finishShot();
        return;
    }

    // Walk by index: a body that has stopped leaves the list in place of
    // being stepped, and the walk goes on with the entry that moved up.
    std::size_t i = 0;
    while (i < mMoving.size())
    {
        MovingBody* body = mMoving[i];
        // The ball that has just gone in is slowed once.
        if (!defensive && app.mReferee->getGoalState() == 1 && body->getKind() == "pallone")
        {
            body->setSpeed(body->getSpeed() / 3);
            app.mReferee->setGoalState(2);
        }
        if (body->getSpeed() == 0.0f)
        {
            body->setInMotion(false);
            body->setLaunched(false);
            mMoving.erase(mMoving.begin() + i);
            mMoved.push_back(body);
        }
        else
        {
            ++i;
            body->step();
        }
    }
}

void MotionDriver::stopAll()
{
    // Before the scene is built there are no bodies yet.
    if (!app.mRendering)
        return;
    for (MovingBody* body : app.mRendering->allBodies())
    {
        body->setLaunched(false);
        body->setInMotion(false);
    }
}

void MotionDriver::finishShot()
{
    // The referee's judgement of the shot (undo after a foul, the decision,
    // the restart and the camera's return) takes its place here.
    clearMotion();
}

void MotionDriver::finishDefensiveMove()
{
    // The referee's end of a defensive move (turn back, undo after a
    // contact, the camera's return) takes its place here.
    clearMotion();
    defensiveMove = false;
}

void MotionDriver::clearMotion()
{
    for (MovingBody* body : mMoved)
        body->restoreOrCommit(false);
    mMoving.clear();
    mMoved.clear();
    mRepeatCount = 0;
    mLastStruck = "";
    mLastStriker = "";
    gamePhase = 1;
}
