/*
 * Drives a developer camera and the engine's statistics overlay from a frame listener. Each
 * frameStarted measures the time since the last frame and captures the frame's input. While keys
 * or mouse are read unbuffered, it also builds move and turn steps, polls keys and mouse and
 * applies the result to the camera. frameEnded then refreshes the statistics captions. The
 * listener runs its own EventProcessor on the same window, so buffered key clicks reach
 * keyClicked.
 */
#include "app/ExampleFrameListener.h"

#include "platform/Clock.h"
#include "platform/EventProcessor.h"
#include "platform/InputReader.h"
#include "platform/KeyCodes.h"

#include <OgreCamera.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreRenderWindow.h>
#include <OgreStringConverter.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <filesystem>
#include <iostream>

// The developer camera turns and moves the camera by its own positioning,
// which the engine keeps but marks deprecated; silenced for this file.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace
{
// The camera-details switch of the P key, for the whole process.
bool gDisplayCameraDetails = false;

// Null when the overlay system is not up or the element is not defined; the text helpers then do
// nothing.
Ogre::OverlayElement* debugTextElement()
{
    Ogre::OverlayManager* om = Ogre::OverlayManager::getSingletonPtr();
    if (!om || !om->hasOverlayElement("Core/DebugText"))
        return nullptr;
    return om->getOverlayElement("Core/DebugText");
}
} // namespace

// Both kinds of input start buffered, so the camera is not moved until M or K switches one to
// polling. The frame clock starts now, so the first frame time is measured from construction.
ExampleFrameListener::ExampleFrameListener(Ogre::RenderWindow* window, Ogre::Camera* camera)
    : mDetailIndex(0), mMoveSpeed(100), mRotateSpeed(36),
      mStatsOverlay(Ogre::OverlayManager::getSingleton().getByName("Core/DebugOverlay")),
      mOwnEventProcessor(nullptr), mInputReader(nullptr), mCamera(camera),
      mTranslation(Ogre::Vector3::ZERO), mWindow(window), mStatsOn(true), mBufferedKeys(true),
      mBufferedMouse(true), mSwitchingAllowed(mBufferedKeys || mBufferedMouse),
      mMoveStep(0.0f), mTurnStep(0.0f), mToggleDelay(0.0f), mYawStep(0.0f),
      mPitchStep(0.0f), mFiltering(1), mAnisotropy(1), mLastFrameMs(Clock::current().nowMs())
{
    // Its own event processor beside the game's: it sees the same window
    // events and hands the key clicks to this listener.
    mOwnEventProcessor = new EventProcessor();
    // Initialised on the window before it starts and before its reader is asked for; the reader
    // then gets the starting buffered settings.
    mOwnEventProcessor->initialise(mWindow);
    mOwnEventProcessor->startProcessingEvents(true);
    mOwnEventProcessor->addKeyListener(this);
    mInputReader = mOwnEventProcessor->getInputReader();
    mInputReader->setBufferedInput(mBufferedKeys, mBufferedMouse);

    setStatisticsVisible(true);
}

ExampleFrameListener::~ExampleFrameListener()
{
    // mInputReader came from this processor and is not deleted on its own.
    delete mOwnEventProcessor;
}

void ExampleFrameListener::setStatisticsVisible(bool visible)
{
    if (!mStatsOverlay)
        return;
    if (visible)
        mStatsOverlay->show();
    else
        mStatsOverlay->hide();
}

void ExampleFrameListener::setDebugText(const std::string& text)
{
    if (Ogre::OverlayElement* e = debugTextElement())
        e->setCaption(text);
}

std::string ExampleFrameListener::getDebugText()
{
    Ogre::OverlayElement* e = debugTextElement();
    return e ? std::string(e->getCaption()) : std::string();
}

// The switch is shared by every listener of this kind, not kept per object.
bool ExampleFrameListener::cameraDetailsShown()
{
    return gDisplayCameraDetails;
}

float ExampleFrameListener::frameTime()
{
    const long long now = Clock::current().nowMs();
    // A clock that has not moved or has gone back gives 0; for example, 1000 ms then 1016 ms gives
    // 0.016 s.
    const long long ms = now > mLastFrameMs ? now - mLastFrameMs : 0;
    mLastFrameMs = now;
    return float(ms) / 1000.0f;
}

void ExampleFrameListener::keyClicked(KeyEvent* e)
{
    // Each press gives one click, so these switches need no toggle delay; other keys are ignored
    // here.
    const char c = e->getKeyChar();
    if (c != 'm' && c != 'k')
        return;
    if (c == 'm')
        mBufferedMouse = !mBufferedMouse;
    else
        mBufferedKeys = !mBufferedKeys;
    mInputReader->setBufferedInput(mBufferedKeys, mBufferedMouse);
}

void ExampleFrameListener::keyPressed(KeyEvent*) {}

void ExampleFrameListener::keyReleased(KeyEvent*) {}

bool ExampleFrameListener::frameStarted(const Ogre::FrameEvent&)
{
    const float t = frameTime();
    // The notice's timer advances on every frame, polled or not.
    mNotice.update(t);

    // The engine calls frame listeners in no fixed order, so the frame's input
    // is taken here if no processor has taken it yet in this frame (it is
    // taken once per frame, whoever asks first): a close request or a key
    // of this frame counts in this frame.
    mInputReader->capture();

    // Returning false from frameStarted ends the engine's render loop.
    if (mWindow->isClosed() || mOwnEventProcessor->isWindowClosed())
        return false;

    // Steps are rebuilt only while something is polled; with both kinds buffered, the camera is
    // not moved here.
    if (!mBufferedKeys || !mBufferedMouse)
    {
        // Counting down each frame keeps a held key from toggling again on every frame.
        if (mToggleDelay >= 0)
            mToggleDelay -= t;
        // A zero frame time would freeze the camera, so fixed steps are used. Otherwise, for
        // example, t = 0.02 s gives a move of 100 × 0.02 = 2 and a turn of 36 × 0.02 = 0.72.
        if (t == 0)
        {
            mMoveStep = 1;
            mTurnStep = 0.1f;
        }
        else
        {
            mMoveStep = mMoveSpeed * t;
            mTurnStep = mRotateSpeed * t;
        }
        // Cleared each frame; pollDebugKeys and the mouse code below fill them again.
        mYawStep = 0;
        mPitchStep = 0;
        mTranslation = Ogre::Vector3::ZERO;
    }

    if (!mBufferedKeys)
    {
        // False only for Escape, which ends the loop as a closed window does.
        if (!pollDebugKeys())
            return false;
    }

    if (!mBufferedMouse)
    {
        const int relX = mInputReader->getMouseRelativeX();
        const int relY = mInputReader->getMouseRelativeY();
        // With button 1 held the mouse pans; otherwise it turns, at 0.13 per pixel. A move of 10
        // pixels to the right pans 1.3 units or yaws by -1.3 degrees.
        if (mInputReader->getMouseButton(1))
        {
            mTranslation.x += relX * 0.13f;
            mTranslation.y -= relY * 0.13f;
        }
        else
        {
            mYawStep = Ogre::Degree(-relX * 0.13f);
            mPitchStep = Ogre::Degree(-relY * 0.13f);
        }
    }

    if (!mBufferedKeys || !mBufferedMouse)
    {
        // Applied after both polls, so key and mouse moves add up; the arrow keys' turn was
        // already applied in pollDebugKeys.
        mCamera->yaw(mYawStep);
        mCamera->pitch(mPitchStep);
        mCamera->moveRelative(mTranslation);
    }
    return true;
}

bool ExampleFrameListener::needsEveryFrame() const
{
    // True while something changes every frame: visible statistics, a shown notice, or polled
    // input.
    const bool statistics = mStatsOverlay && mStatsOverlay->isVisible();
    return statistics || mNotice.isShown() || !mBufferedKeys || !mBufferedMouse;
}

bool ExampleFrameListener::frameEnded(const Ogre::FrameEvent&)
{
    updateStats();
    return true;
}

void ExampleFrameListener::updateStats()
{
    // Every lookup sits inside the try, so one missing element skips the whole refresh.
    try
    {
        Ogre::OverlayManager& om = Ogre::OverlayManager::getSingleton();
        Ogre::OverlayElement* guiAvg = om.getOverlayElement("Core/AverageFps");
        Ogre::OverlayElement* guiCurr = om.getOverlayElement("Core/CurrFps");
        Ogre::OverlayElement* guiBest = om.getOverlayElement("Core/BestFps");
        Ogre::OverlayElement* guiWorst = om.getOverlayElement("Core/WorstFps");
        Ogre::OverlayElement* guiTris = om.getOverlayElement("Core/NumTris");
        Ogre::OverlayElement* guiDbg = om.getOverlayElement("Core/DebugText");

        const Ogre::RenderTarget::FrameStats& stats = mWindow->getStatistics();
        using Ogre::StringConverter;
        guiAvg->setCaption("Average FPS: " + StringConverter::toString(stats.avgFPS));
        guiCurr->setCaption("Current FPS: " + StringConverter::toString(stats.lastFPS));
        guiBest->setCaption("Best FPS: " + StringConverter::toString(stats.bestFPS) + " " +
                            StringConverter::toString(stats.bestFrameTime) + " ms");
        guiWorst->setCaption("Worst FPS: " + StringConverter::toString(stats.worstFPS) + " " +
                             StringConverter::toString(stats.worstFrameTime) + " ms");
        guiTris->setCaption("Triangle Count: " +
                            StringConverter::toString((unsigned long)stats.triangleCount));
        // The window's debug text is this element's own caption.
        guiDbg->setCaption(guiDbg->getCaption());
    }
    catch (...)
    {
        // A missing element or any other failure of the refresh is ignored.
    }
}

void ExampleFrameListener::takeScreenshot()
{
    const Screenshots::Result result = mScreenshots.take(*mWindow);
    // On success the file's name is shown as the debug text.
    if (result.written)
        setDebugText("Wrote " + result.name);
    else
        reportScreenshotFailure(result);
}

void ExampleFrameListener::reportScreenshotFailure(const Screenshots::Result& result)
{
    const std::string folder = mScreenshots.folderPath();
    // Without a file name only the folder can be named; otherwise the full path is given.
    const std::string what = result.name.empty() ? "a screenshot in " + folder
                                                 : (std::filesystem::path(folder) / result.name).string();
    const std::string line = "Screenshot: " + what + " could not be written (" + result.why +
                             "); the game goes on.";
    std::cerr << line << std::endl;
    // stderr always gets the line; the log gets it only once the log manager exists.
    if (Ogre::LogManager* log = Ogre::LogManager::getSingletonPtr())
        log->logMessage(line, Ogre::LML_CRITICAL);
    const std::string shortLine = "Screenshot not written: " + result.why;
    // The short line appears both as a notice and as the debug text.
    mNotice.show(shortLine);
    setDebugText(shortLine);
}

bool ExampleFrameListener::pollDebugKeys()
{
    InputReader& in = *mInputReader;

    // When opposite keys are both held, the later check wins: D beats A, Down beats Up, and
    // PageDown beats PageUp.
    if (in.isKeyDown(KeyCodes::kA))
        mTranslation.x = -mMoveStep;
    if (in.isKeyDown(KeyCodes::kD))
        mTranslation.x = mMoveStep;
    if (in.isKeyDown(KeyCodes::kUp) || in.isKeyDown(KeyCodes::kW))
        mTranslation.z = -mMoveStep;
    if (in.isKeyDown(KeyCodes::kDown) || in.isKeyDown(KeyCodes::kS))
        mTranslation.z = mMoveStep;
    if (in.isKeyDown(KeyCodes::kPageUp))
        mTranslation.y = mMoveStep;
    if (in.isKeyDown(KeyCodes::kPageDown))
        mTranslation.y = -mMoveStep;
    // Turning by keys is applied to the camera at once, not through mYawStep.
    if (in.isKeyDown(KeyCodes::kRight))
        mCamera->yaw(-mTurnStep);
    if (in.isKeyDown(KeyCodes::kLeft))
        mCamera->yaw(mTurnStep);

    if (in.isKeyDown(KeyCodes::kEscape))
        return false;

    // All toggles share mToggleDelay, so one toggle blocks every other for 1 s, or 0.5 s after a
    // screenshot, R or P.
    if (mSwitchingAllowed && in.isKeyDown(KeyCodes::kM) && mToggleDelay <= 0)
    {
        mBufferedMouse = !mBufferedMouse;
        in.setBufferedInput(mBufferedKeys, mBufferedMouse);
        mToggleDelay = 1;
    }
    if (mSwitchingAllowed && in.isKeyDown(KeyCodes::kK) && mToggleDelay <= 0)
    {
        mBufferedKeys = !mBufferedKeys;
        in.setBufferedInput(mBufferedKeys, mBufferedMouse);
        mToggleDelay = 1;
    }
    if (in.isKeyDown(KeyCodes::kF) && mToggleDelay <= 0)
    {
        mStatsOn = !mStatsOn;
        setStatisticsVisible(mStatsOn);
        mToggleDelay = 1;
    }
    if (in.isKeyDown(KeyCodes::kT) && mToggleDelay <= 0)
    {
        Ogre::TextureFilterOptions filtering;
        // Cycles 1 → 2 → 3 → 1, meaning bilinear, trilinear, then anisotropic at 8, and sets the
        // material manager's defaults to match.
        switch (mFiltering)
        {
        case 1: // bilinear
            filtering = Ogre::TFO_TRILINEAR;
            mFiltering = 2;
            mAnisotropy = 1;
            break;
        case 2: // trilinear
            filtering = Ogre::TFO_ANISOTROPIC;
            mFiltering = 3;
            mAnisotropy = 8;
            break;
        default: // anisotropic
            filtering = Ogre::TFO_BILINEAR;
            mFiltering = 1;
            mAnisotropy = 1;
            break;
        }
        Ogre::MaterialManager::getSingleton().setDefaultTextureFiltering(filtering);
        Ogre::MaterialManager::getSingleton().setDefaultAnisotropy(unsigned(mAnisotropy));
        setStatisticsVisible(mStatsOn);
        mToggleDelay = 1;
    }
    if (in.isKeyDown(KeyCodes::kSysRq) && mToggleDelay <= 0)
    {
        takeScreenshot();
        mToggleDelay = 0.5f;
    }
    if (in.isKeyDown(KeyCodes::kR) && mToggleDelay <= 0)
    {
        // Cycles 0 → 1 → 2 → 0: solid, wireframe, points.
        mDetailIndex = (mDetailIndex + 1) % 3;
        switch (mDetailIndex)
        {
        case 0: mCamera->setPolygonMode(Ogre::PM_SOLID); break;
        case 1: mCamera->setPolygonMode(Ogre::PM_WIREFRAME); break;
        case 2: mCamera->setPolygonMode(Ogre::PM_POINTS); break;
        }
        mToggleDelay = 0.5f;
    }
    if (in.isKeyDown(KeyCodes::kP) && mToggleDelay <= 0)
    {
        gDisplayCameraDetails = !gDisplayCameraDetails;
        mToggleDelay = 0.5f;
        // Switching off clears the line it was writing.
        if (!gDisplayCameraDetails)
            setDebugText("");
    }
    // While the switch is on, the line is rewritten each polled frame with the camera's world
    // position and orientation.
    if (gDisplayCameraDetails)
    {
        setDebugText("P: " + Ogre::StringConverter::toString(mCamera->getDerivedPosition()) + " " +
                     "O: " + Ogre::StringConverter::toString(mCamera->getDerivedOrientation()));
    }
    return true;
}

#pragma GCC diagnostic pop
