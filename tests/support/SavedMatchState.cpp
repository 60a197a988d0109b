#include "tests/support/SavedMatchState.h"

#include "app/Application.h"
#include "input/Questions.h"
#include "match/MatchState.h"

void SavedMatchState::save()
{
    mSceneMgr = app.mSceneMgr;
    mReferee = app.mReferee;
    mMotion = app.mMotion;
    mRendering = app.mRendering;
    mMessages = app.mMessages;
    mSync = app.mSyncMovement;
    mSelection = app.mSelection;
    mMouse = app.mMouse;
    mKeyboard = app.mKeyboard;
    mSeats = app.mSeats;
    mViewport = app.mViewport;
    mCamera = app.mCamera;
    mCameraPlayer = app.mCameraPlayer;
    mCameraPlayerTurned = app.mCameraPlayerTurned;
    mLanguage = app.mLanguage;
    mGamePhase = gamePhase;
    mTimeStep = timeStep;
    mKeeperDefends = keeperDefends;
    mCameraHome = cameraHome;
    mCtrlHeld = ctrlHeld;
    mDefensiveMove = defensiveMove;
    mMatchOver = matchOver;
    mQuestionOpen = Questions::isOpen();
}

void SavedMatchState::restore() const
{
    app.mSceneMgr = mSceneMgr;
    app.mReferee = mReferee;
    app.mMotion = mMotion;
    app.mRendering = mRendering;
    app.mMessages = mMessages;
    app.mSyncMovement = mSync;
    app.mSelection = mSelection;
    app.mMouse = mMouse;
    app.mKeyboard = mKeyboard;
    app.mSeats = mSeats;
    app.mViewport = mViewport;
    app.mCamera = mCamera;
    app.mCameraPlayer = mCameraPlayer;
    app.mCameraPlayerTurned = mCameraPlayerTurned;
    app.mLanguage = mLanguage;
    gamePhase = mGamePhase;
    timeStep = mTimeStep;
    keeperDefends = mKeeperDefends;
    cameraHome = mCameraHome;
    ctrlHeld = mCtrlHeld;
    defensiveMove = mDefensiveMove;
    matchOver = mMatchOver;
    if (mQuestionOpen)
        Questions::showButtons();
    else
        Questions::hideButtons();
}
