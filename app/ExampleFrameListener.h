#pragma once

#include "app/OnScreenNotice.h"
#include "app/Screenshots.h"
#include "platform/KeyListener.h"

#include <OgreFrameListener.h>
#include <OgreMath.h>
#include <OgreVector.h>

#include <string>

namespace Ogre
{
class Camera;
class Overlay;
class RenderWindow;
}

class EventProcessor;
class InputReader;

// The engine-side debug listener: it keeps the frame statistics overlay
// "Core/DebugOverlay" up to date, ends the rendering loop when the window
// is closed, and carries a developer camera on the overview camera that
// sleeps until the "k" (keys) or "m" (mouse) key click switches that kind
// of input to polling. It never reads the match state. Its own event
// processor runs beside the game's and sees the same events.
//
// Time: a frame's time t is the time since the previous frame (the first
// frame: since construction) in seconds, read from the game's Clock.
class ExampleFrameListener : public Ogre::FrameListener, public KeyListener
{
public:
    ExampleFrameListener(Ogre::RenderWindow* window, Ogre::Camera* camera);

    bool frameStarted(const Ogre::FrameEvent& evt) override;
    bool frameEnded(const Ogre::FrameEvent& evt) override;
    ~ExampleFrameListener() override;

    // One poll of the held keys (unbuffered key mode); false ends the loop.
    virtual bool pollDebugKeys();

    // "m" toggles buffered mouse, "k" buffered keys.
    void keyClicked(KeyEvent* e) override;
    void keyPressed(KeyEvent* e) override;
    void keyReleased(KeyEvent* e) override;

    void setStatisticsVisible(bool visible);

    // Something of this listener changes without input: the frame
    // statistics or a notice are shown, or keys or the mouse are polled
    // (the developer camera moves while they are held).
    bool needsEveryFrame() const;

    // The debug text, which windows no longer carry: the caption of the
    // overlay element "Core/DebugText" (empty, and ignored, without it).
    static void setDebugText(const std::string& text);
    static std::string getDebugText();

    // The process-wide camera-details switch of the P key.
    static bool cameraDetailsShown();

    int mDetailIndex;
    float mMoveSpeed;
    Ogre::Degree mRotateSpeed;
    Ogre::Overlay* mStatsOverlay;
    EventProcessor* mOwnEventProcessor;
    InputReader* mInputReader;
    Ogre::Camera* mCamera;
    Ogre::Vector3 mTranslation;
    Ogre::RenderWindow* mWindow;
    bool mStatsOn;
    bool mBufferedKeys;
    bool mBufferedMouse;
    bool mSwitchingAllowed;
    float mMoveStep;
    Ogre::Degree mTurnStep;
    float mToggleDelay;
    Ogre::Radian mYawStep;
    Ogre::Radian mPitchStep;
    int mFiltering;
    int mAnisotropy;

protected:
    void updateStats();

private:
    // The frame's time in seconds from the game's clock.
    float frameTime();

    // Print Screen: the window as the next screenshot in the working
    // folder. One that cannot be written is reported (stderr, the engine's
    // log, a line on screen) and the game goes on.
    void takeScreenshot();
    void reportScreenshotFailure(const Screenshots::Result& result);

    Screenshots mScreenshots;
    OnScreenNotice mNotice;

    long long mLastFrameMs;
};
