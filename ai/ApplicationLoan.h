#pragma once

#include <OgreVector.h>

#include <string>

namespace Ogre
{
class Camera;
class SceneManager;
class Viewport;
}

namespace CEGUI
{
class Window;
}

class Hud;
class Keyboard;
class Mouse;
class MotionDriver;
class Referee;
class Rendering;
class RuleMessages;
class Seats;
class SelectedFigure;
class SoundManager;
class SynchronizedMovement;

// The match code reaches its objects through the application object. For
// as long as a loan lives, the application object points at the objects of
// a copy of the match instead, with no display, sound, GUI, input
// listeners or seats, and the free match state is the copy's to change;
// when the loan ends, every field and the free state are as they were, the
// open question included. Made and ended on the game's thread between two
// ticks.
class ApplicationLoan
{
public:
    struct Objects
    {
        Ogre::SceneManager* scene;
        Referee* referee;
        MotionDriver* motion;
        Rendering* rendering;
        RuleMessages* messages;
        SynchronizedMovement* sync;
        SelectedFigure* selection;
        Ogre::Camera* camera;
        Ogre::Camera* cameraPlayer;
        int* cameraPlayerTurned;
    };

    explicit ApplicationLoan(const Objects& copy);
    ~ApplicationLoan();

    ApplicationLoan(const ApplicationLoan&) = delete;
    ApplicationLoan& operator=(const ApplicationLoan&) = delete;

private:
    int* mCopyTurned;
    // The application object's fields as they were.
    Ogre::SceneManager* mSceneMgr;
    Referee* mReferee;
    MotionDriver* mMotion;
    Rendering* mRendering;
    RuleMessages* mMessages;
    SynchronizedMovement* mSync;
    SelectedFigure* mSelection;
    Mouse* mMouse;
    Keyboard* mKeyboard;
    Ogre::Viewport* mViewport;
    Ogre::Camera* mCamera;
    Ogre::Camera* mCameraPlayer;
    int mCameraPlayerTurned;
    Hud* mHud;
    SoundManager* mSound;
    CEGUI::Window* mYesButton;
    CEGUI::Window* mNoButton;
    Seats* mSeats;
    // The free match state as it was.
    int mGamePhase;
    double mTimeStep;
    bool mKeeperDefends;
    Ogre::Vector3 mCameraHome;
    bool mCtrlHeld;
    bool mDefensiveMove;
    bool mMatchOver;
    bool mQuestionOpen;
};
