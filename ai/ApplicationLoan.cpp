/*
 * Points the application object at a match copy's objects for the life of a loan, then puts it
 * back. The constructor saves every field and the free match state, points the application at the
 * copy and clears the display, input, sound and GUI fields. The destructor hands the copy its
 * turned value and restores everything saved.
 */
#include "ai/ApplicationLoan.h"

#include "app/Application.h"
#include "input/Questions.h"
#include "match/MatchState.h"

// The initializer list reads the application's fields before the body overwrites them; a save
// moved after an assignment in the body would store the copy's value instead.
ApplicationLoan::ApplicationLoan(const Objects& copy)
    : mCopyTurned(copy.cameraPlayerTurned), mSceneMgr(app.mSceneMgr), mReferee(app.mReferee),
      mMotion(app.mMotion), mRendering(app.mRendering), mMessages(app.mMessages),
      mSync(app.mSyncMovement), mSelection(app.mSelection), mMouse(app.mMouse),
      mKeyboard(app.mKeyboard), mViewport(app.mViewport), mCamera(app.mCamera),
      mCameraPlayer(app.mCameraPlayer), mCameraPlayerTurned(app.mCameraPlayerTurned),
      mHud(app.mHud), mSound(app.mSound), mYesButton(app.mYesButton), mNoButton(app.mNoButton),
      mSeats(app.mSeats), mGamePhase(gamePhase), mTimeStep(timeStep),
      mKeeperDefends(keeperDefends), mCameraHome(cameraHome), mCtrlHeld(ctrlHeld),
      mDefensiveMove(defensiveMove), mMatchOver(matchOver), mQuestionOpen(Questions::isOpen())
{
    app.mSceneMgr = copy.scene;
    app.mReferee = copy.referee;
    app.mMotion = copy.motion;
    app.mRendering = copy.rendering;
    app.mMessages = copy.messages;
    app.mSyncMovement = copy.sync;
    app.mSelection = copy.selection;
    app.mCamera = copy.camera;
    app.mCameraPlayer = copy.cameraPlayer;
    // The application holds the turned value by value, so the copy's value is copied in here, and
    // the destructor writes it back.
    app.mCameraPlayerTurned = *copy.cameraPlayerTurned;
    // Nothing of the copy is shown, heard or answered.
    app.mMouse = nullptr;
    app.mKeyboard = nullptr;
    app.mViewport = nullptr;
    app.mHud = nullptr;
    app.mSound = nullptr;
    app.mYesButton = nullptr;
    app.mNoButton = nullptr;
    app.mSeats = nullptr;
}

ApplicationLoan::~ApplicationLoan()
{
    *mCopyTurned = app.mCameraPlayerTurned;
    app.mSceneMgr = mSceneMgr;
    app.mReferee = mReferee;
    app.mMotion = mMotion;
    app.mRendering = mRendering;
    app.mMessages = mMessages;
    app.mSyncMovement = mSync;
    app.mSelection = mSelection;
    app.mMouse = mMouse;
    app.mKeyboard = mKeyboard;
    app.mViewport = mViewport;
    app.mCamera = mCamera;
    app.mCameraPlayer = mCameraPlayer;
    app.mCameraPlayerTurned = mCameraPlayerTurned;
    app.mHud = mHud;
    app.mSound = mSound;
    app.mYesButton = mYesButton;
    app.mNoButton = mNoButton;
    app.mSeats = mSeats;
    gamePhase = mGamePhase;
    timeStep = mTimeStep;
    keeperDefends = mKeeperDefends;
    cameraHome = mCameraHome;
    ctrlHeld = mCtrlHeld;
    defensiveMove = mDefensiveMove;
    matchOver = mMatchOver;
    // The buttons are the real ones again: only the flag may have changed.
    if (Questions::isOpen() != mQuestionOpen)
        mQuestionOpen ? Questions::showButtons() : Questions::hideButtons();
}
