#pragma once

#include <OgreVector.h>

#include <string>

namespace Ogre
{
class Camera;
class SceneManager;
class Viewport;
}

class Keyboard;
class Mouse;
class MotionDriver;
class Referee;
class Rendering;
class RuleMessages;
class Seats;
class SelectedFigure;
class SynchronizedMovement;

// What a match without a display changes of the application object, the
// free match state and the open question, kept by save() and put back as
// it was by restore().
class SavedMatchState
{
public:
    void save();
    void restore() const;

private:
    Ogre::SceneManager* mSceneMgr = nullptr;
    Referee* mReferee = nullptr;
    MotionDriver* mMotion = nullptr;
    Rendering* mRendering = nullptr;
    RuleMessages* mMessages = nullptr;
    SynchronizedMovement* mSync = nullptr;
    SelectedFigure* mSelection = nullptr;
    Mouse* mMouse = nullptr;
    Keyboard* mKeyboard = nullptr;
    Seats* mSeats = nullptr;
    Ogre::Viewport* mViewport = nullptr;
    Ogre::Camera* mCamera = nullptr;
    Ogre::Camera* mCameraPlayer = nullptr;
    int mCameraPlayerTurned = 0;
    std::string mLanguage;
    int mGamePhase = 0;
    double mTimeStep = 0;
    bool mKeeperDefends = false;
    Ogre::Vector3 mCameraHome;
    bool mCtrlHeld = false;
    bool mDefensiveMove = false;
    bool mMatchOver = false;
    bool mQuestionOpen = false;
};
