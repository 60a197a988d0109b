// The debug overlay frame listener in the real window: the
// statistics overlay, the close request, and the developer camera that
// wakes up with the "k" and "m" key clicks. Time comes from the test's
// clock: renderFrames(n, ms) gives every frame a time of ms milliseconds.
#include "app/Application.h"
#include "match/CameraPlacement.h"
#include "app/ExampleFrameListener.h"
#include "app/GuiFrameListener.h"
#include "app/OnScreenNotice.h"
#include "input/Keyboard.h"
#include "match/MatchState.h"
#include "platform/EventProcessor.h"
#include "platform/KeyCodes.h"
#include "tests/support/WindowedGame.h"

#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace
{
Ogre::Overlay* statsOverlay()
{
    return Ogre::OverlayManager::getSingleton().getByName("Core/DebugOverlay");
}

std::string caption(const std::string& element)
{
    return Ogre::OverlayManager::getSingleton().getOverlayElement(element)->getCaption();
}

// Width and height from a PNG file's header; 0, 0 when it is no PNG.
std::pair<unsigned, unsigned> pngSize(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!in || std::memcmp(h, sig, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0)
        return {0, 0};
    auto be32 = [&](int o) { return unsigned(h[o]) << 24 | unsigned(h[o + 1]) << 16 | unsigned(h[o + 2]) << 8 | h[o + 3]; };
    return {be32(16), be32(20)};
}

// The engine's log lines of critical level while it is installed.
class CriticalLines : public Ogre::LogListener
{
public:
    CriticalLines() { Ogre::LogManager::getSingleton().getDefaultLog()->addListener(this); }
    ~CriticalLines() override { Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(this); }
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool,
                       const Ogre::String&, bool&) override
    {
        if (level == Ogre::LML_CRITICAL)
            lines.push_back(message);
    }
    std::vector<std::string> lines;
};

void expectSameOrientation(const Ogre::Quaternion& a, const Ogre::Quaternion& b, const std::string& what)
{
    // q and -q are the same turn.
    EXPECT_NEAR(std::abs(a.Dot(b)), 1.0, 1e-6) << what << ": " << a << " against " << b;
}

void expectNear(const Ogre::Vector3& a, const Ogre::Vector3& b, const std::string& what)
{
    EXPECT_LT(a.distance(b), 1e-2) << what << ": " << a << " against " << b;
}
} // namespace

class DebugOverlayTest : public WindowedGameTest
{
protected:
    // The "k" key click: keys are polled from then on.
    void pollKeys()
    {
        input.tap(KeyCodes::kK, 'k');
        ASSERT_TRUE(renderFrames(1));
    }
    // The "m" key click: the mouse is polled from then on.
    void pollMouse()
    {
        input.tap(KeyCodes::kM, 'm');
        ASSERT_TRUE(renderFrames(1));
    }
    // Holds a key (polled state only, no key event) for frames of ms each.
    bool holdFor(int key, int frames, long long ms)
    {
        input.holdKey(key);
        const bool going = renderFrames(frames, ms);
        input.releaseKey(key);
        return going;
    }
};

TEST_F(DebugOverlayTest, TheStatisticsOverlayIsTheGamesOwnAndHiddenAtStart)
{
    ASSERT_NE(statsOverlay(), nullptr);
    EXPECT_FALSE(statsOverlay()->isVisible());
    EXPECT_TRUE(renderFrames(3));
    EXPECT_FALSE(statsOverlay()->isVisible());
    for (const char* e : {"Core/AverageFps", "Core/CurrFps", "Core/BestFps", "Core/WorstFps",
                          "Core/NumTris", "Core/DebugText"})
        EXPECT_TRUE(Ogre::OverlayManager::getSingleton().hasOverlayElement(e)) << e;
    EXPECT_EQ(ExampleFrameListener::getDebugText(), "");
}

TEST_F(DebugOverlayTest, TheListenerAloneEndsTheLoopWhenTheWindowIsClosed)
{
    // A second listener, beside the registered one, driven by hand: its own
    // event processor sees the close request and so does it.
    GuiFrameListener listener(app.mWindow, app.mCamera, app.mGuiRenderer);
    EXPECT_EQ(listener.mGuiRendererRef, app.mGuiRenderer);
    Ogre::FrameEvent evt{};
    EXPECT_TRUE(renderFrames(1));
    input.closeWindow();
    EXPECT_FALSE(renderFrames(1));
    EXPECT_TRUE(listener.mOwnEventProcessor->isWindowClosed());
    EXPECT_FALSE(listener.frameStarted(evt));
}

TEST_F(DebugOverlayTest, AsConstructedItNeitherMovesTheCameraNorReactsToEscape)
{
    GuiFrameListener listener(app.mWindow, app.mCamera, app.mGuiRenderer);
    // The listener's initial values.
    EXPECT_EQ(listener.mDetailIndex, 0);
    EXPECT_FLOAT_EQ(listener.mMoveSpeed, 100.0f);
    EXPECT_FLOAT_EQ(listener.mRotateSpeed.valueDegrees(), 36.0f);
    EXPECT_EQ(listener.mStatsOverlay, statsOverlay());
    EXPECT_NE(listener.mOwnEventProcessor, app.mEventProcessor);
    EXPECT_TRUE(listener.mOwnEventProcessor->isProcessing());
    EXPECT_EQ(listener.mInputReader, listener.mOwnEventProcessor->getInputReader());
    EXPECT_EQ(listener.mCamera, app.mCamera);
    EXPECT_EQ(listener.mTranslation, Ogre::Vector3::ZERO);
    EXPECT_EQ(listener.mWindow, app.mWindow);
    EXPECT_TRUE(listener.mStatsOn);
    EXPECT_TRUE(listener.mBufferedKeys);
    EXPECT_TRUE(listener.mBufferedMouse);
    EXPECT_TRUE(listener.mSwitchingAllowed);
    EXPECT_FLOAT_EQ(listener.mMoveStep, 0.0f);
    EXPECT_FLOAT_EQ(listener.mTurnStep.valueDegrees(), 0.0f);
    EXPECT_FLOAT_EQ(listener.mToggleDelay, 0.0f);
    EXPECT_EQ(listener.mFiltering, 1);
    EXPECT_EQ(listener.mAnisotropy, 1);
    EXPECT_TRUE(listener.mInputReader->isKeyBuffered());
    EXPECT_TRUE(listener.mInputReader->isMouseBuffered());
    EXPECT_FALSE(statsOverlay()->isVisible());

    const Ogre::Vector3 position = app.mCamera->getDerivedPosition();
    const Ogre::Quaternion orientation = app.mCamera->getDerivedOrientation();
    for (int key : {KeyCodes::kW, KeyCodes::kA, KeyCodes::kS, KeyCodes::kD, KeyCodes::kUp,
                    KeyCodes::kDown, KeyCodes::kLeft, KeyCodes::kRight, KeyCodes::kPageUp,
                    KeyCodes::kPageDown, KeyCodes::kF, KeyCodes::kR, KeyCodes::kT, KeyCodes::kP,
                    KeyCodes::kSysRq, KeyCodes::kEscape})
        input.holdKey(key);
    input.moveMouseBy(40, 25);
    input.holdButton(32);
    EXPECT_TRUE(renderFrames(5, 100));
    EXPECT_EQ(app.mCamera->getDerivedPosition(), position);
    EXPECT_EQ(app.mCamera->getDerivedOrientation(), orientation);
    EXPECT_FALSE(statsOverlay()->isVisible());
    EXPECT_EQ(app.mCamera->getPolygonMode(), Ogre::PM_SOLID);
    EXPECT_FALSE(app.mKeyboard->mQuit);
}

TEST_F(DebugOverlayTest, PolledKeysMoveAndTurnTheMainCameraByTheFramesTime)
{
    pollKeys();
    struct Row
    {
        int key;
        long long ms;
        Ogre::Vector3 move; // in the camera's own frame
        float yawDegrees;
    };
    const Row rows[] = {
        {KeyCodes::kW, 100, {0, 0, -10}, 0},      {KeyCodes::kUp, 50, {0, 0, -5}, 0},
        {KeyCodes::kS, 200, {0, 0, 20}, 0},       {KeyCodes::kDown, 1000, {0, 0, 100}, 0},
        {KeyCodes::kA, 100, {-10, 0, 0}, 0},      {KeyCodes::kD, 250, {25, 0, 0}, 0},
        {KeyCodes::kPageUp, 100, {0, 10, 0}, 0},  {KeyCodes::kPageDown, 300, {0, -30, 0}, 0},
        {KeyCodes::kRight, 500, {0, 0, 0}, -18},  {KeyCodes::kLeft, 250, {0, 0, 0}, 9},
        // A frame of no time moves by 1 and turns by 0.1 degrees.
        {KeyCodes::kW, 0, {0, 0, -1}, 0},         {KeyCodes::kLeft, 0, {0, 0, 0}, 0.1f},
    };
    for (const Row& row : rows)
    {
        const std::string what = "key " + std::to_string(row.key) + ", " + std::to_string(row.ms) + " ms";
        const Ogre::Vector3 p0 = app.mCamera->getDerivedPosition();
        const Ogre::Quaternion q0 = app.mCamera->getDerivedOrientation();
        ASSERT_TRUE(holdFor(row.key, 1, row.ms)) << what;
        const Ogre::Quaternion q1 =
            Ogre::Quaternion(Ogre::Degree(row.yawDegrees), Ogre::Vector3::UNIT_Y) * q0;
        expectSameOrientation(app.mCamera->getDerivedOrientation(), q1, what);
        expectNear(app.mCamera->getDerivedPosition(), p0 + q1 * row.move, what);
    }
    // Released, nothing moves.
    const Ogre::Vector3 p = app.mCamera->getDerivedPosition();
    EXPECT_TRUE(renderFrames(3, 100));
    EXPECT_EQ(app.mCamera->getDerivedPosition(), p);
    // Only the overview camera moves; the match is untouched.
    EXPECT_EQ(getCameraPosition(app.mCameraPlayer), Ogre::Vector3(0, 15000, -35000));
    EXPECT_EQ(gamePhase, 30);
}

TEST_F(DebugOverlayTest, ThePolledMouseTurnsTheCameraOrMovesItWithTheRightButton)
{
    pollMouse();
    struct Row
    {
        int dx, dy;
        int buttons;
        Ogre::Vector3 move; // in the camera's own frame
        float yawDegrees, pitchDegrees;
    };
    const Row rows[] = {
        {10, -20, 0, {0, 0, 0}, -1.3f, 2.6f},
        {-100, 0, 0, {0, 0, 0}, 13.0f, 0.0f},
        {10, -20, 32, {1.3f, 2.6f, 0}, 0, 0},
        {0, 0, 0, {0, 0, 0}, 0, 0},
    };
    for (const Row& row : rows)
    {
        const std::string what = "mouse " + std::to_string(row.dx) + " " + std::to_string(row.dy);
        const Ogre::Vector3 p0 = app.mCamera->getDerivedPosition();
        const Ogre::Quaternion q0 = app.mCamera->getDerivedOrientation();
        input.moveMouseBy(row.dx, row.dy);
        input.holdButton(row.buttons);
        ASSERT_TRUE(renderFrames(1, 40));
        input.releaseButton(row.buttons);
        const Ogre::Quaternion q1 = Ogre::Quaternion(Ogre::Degree(row.yawDegrees), Ogre::Vector3::UNIT_Y) *
                                    q0 *
                                    Ogre::Quaternion(Ogre::Degree(row.pitchDegrees), Ogre::Vector3::UNIT_X);
        expectSameOrientation(app.mCamera->getDerivedOrientation(), q1, what);
        expectNear(app.mCamera->getDerivedPosition(), p0 + q1 * row.move, what);
    }
    // Keys are still buffered: a held W does nothing.
    const Ogre::Vector3 p = app.mCamera->getDerivedPosition();
    EXPECT_TRUE(holdFor(KeyCodes::kW, 2, 100));
    EXPECT_EQ(app.mCamera->getDerivedPosition(), p);
    // A second "m" click puts the mouse back to events.
    pollMouse();
    input.moveMouseBy(50, 50);
    EXPECT_TRUE(renderFrames(2));
    EXPECT_EQ(app.mCamera->getDerivedPosition(), p);
}

TEST_F(DebugOverlayTest, EscapePolledEndsTheLoopOnceKeysArePolled)
{
    EXPECT_TRUE(holdFor(KeyCodes::kEscape, 2, 16));
    pollKeys();
    EXPECT_FALSE(holdFor(KeyCodes::kEscape, 1, 16));
    // It was the debug listener: the game's keyboard never saw a press.
    EXPECT_FALSE(app.mKeyboard->mQuit);
}

TEST_F(DebugOverlayTest, FShowsTheStatisticsWithTheirCaptionsAndTheToggleDelayHoldsForASecond)
{
    pollKeys();
    // F held through frames of a quarter second: it toggles at once, then
    // only when a whole second has passed. The statistics are wanted from
    // the start (mStatsOn) though the GUI listener hid them: the first
    // toggle turns the wish off, the second shows them.
    input.holdKey(KeyCodes::kF);
    const bool expected[] = {false, false, false, false, true, true, true, true, false, false, false, false, true};
    for (size_t i = 0; i < sizeof expected; ++i)
    {
        ASSERT_TRUE(renderFrames(1, 250));
        EXPECT_EQ(statsOverlay()->isVisible(), expected[i]) << "frame " << i;
    }
    input.releaseKey(KeyCodes::kF);
    ASSERT_TRUE(statsOverlay()->isVisible());

    ASSERT_TRUE(renderFrames(2));
    const Ogre::RenderTarget::FrameStats& s = app.mWindow->getStatistics();
    using Ogre::StringConverter;
    EXPECT_EQ(caption("Core/AverageFps"), "Average FPS: " + StringConverter::toString(s.avgFPS));
    EXPECT_EQ(caption("Core/CurrFps"), "Current FPS: " + StringConverter::toString(s.lastFPS));
    EXPECT_EQ(caption("Core/BestFps"), "Best FPS: " + StringConverter::toString(s.bestFPS) + " " +
                                           std::to_string(s.bestFrameTime) + " ms");
    EXPECT_EQ(caption("Core/WorstFps"), "Worst FPS: " + StringConverter::toString(s.worstFPS) +
                                            " " + std::to_string(s.worstFrameTime) + " ms");
    EXPECT_EQ(caption("Core/NumTris"), "Triangle Count: " + std::to_string(s.triangleCount));
    EXPECT_EQ(caption("Core/DebugText"), "");
    saveScreenshot("debug-overlay-statistics");

    // The K key held switches keys back to events, under the same delay.
    ASSERT_TRUE(renderFrames(4, 250));
    const Ogre::Vector3 p = app.mCamera->getDerivedPosition();
    EXPECT_TRUE(holdFor(KeyCodes::kK, 1, 250));
    EXPECT_TRUE(holdFor(KeyCodes::kW, 2, 100));
    EXPECT_EQ(app.mCamera->getDerivedPosition(), p);
}

TEST_F(DebugOverlayTest, PrintScreenWritesNumberedScreenshotsOfTheWindow)
{
    // A scratch working directory beside a link to the media, so that the
    // screenshots do not land in run/.
    namespace fs = std::filesystem;
    const fs::path scratch = fs::path(FLICKPIT_BINARY_DIR) / "test-artifacts" / "debug-overlay";
    fs::remove_all(scratch);
    fs::create_directories(scratch / "run");
    fs::create_directory_symlink(fs::path(FLICKPIT_SOURCE_DIR) / "media", scratch / "media");
    ASSERT_EQ(chdir((scratch / "run").c_str()), 0);

    pollKeys();
    input.holdKey(KeyCodes::kSysRq);
    // At once, then again after half a second.
    const std::vector<std::vector<std::string>> expected = {
        {"screenshot_1.png"}, {"screenshot_1.png"}, {"screenshot_1.png", "screenshot_2.png"}};
    for (size_t i = 0; i < expected.size(); ++i)
    {
        ASSERT_TRUE(renderFrames(1, 250));
        std::vector<std::string> files;
        for (const auto& e : fs::directory_iterator(scratch / "run"))
            files.push_back(e.path().filename().string());
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, expected[i]) << "frame " << i;
    }
    input.releaseKey(KeyCodes::kSysRq);
    EXPECT_EQ(ExampleFrameListener::getDebugText(), "Wrote screenshot_2.png");
    for (const char* name : {"screenshot_1.png", "screenshot_2.png"})
    {
        const auto size = pngSize((scratch / "run" / name).string());
        EXPECT_EQ(size.first, app.mWindow->getWidth()) << name;
        EXPECT_EQ(size.second, app.mWindow->getHeight()) << name;
    }
    ASSERT_EQ(chdir(FLICKPIT_SOURCE_DIR "/run"), 0);
}

// A screenshot that cannot be written is told on screen, on stderr and in
// the engine's log, leaves no file, and the game goes on; the line goes
// after a few seconds.
TEST_F(DebugOverlayTest, AScreenshotThatCannotBeWrittenIsToldAndTheGameGoesOn)
{
    namespace fs = std::filesystem;
    const fs::path scratch = fs::path(FLICKPIT_BINARY_DIR) / "test-artifacts" / "debug-overlay-gone";
    fs::remove_all(scratch);
    fs::create_directories(scratch / "run");
    ASSERT_EQ(chdir((scratch / "run").c_str()), 0);
    // The working folder is taken away under the running game.
    fs::remove_all(scratch / "run");

    OnScreenNotice notice;
    EXPECT_FALSE(notice.isShown());
    pollKeys();
    CriticalLines log;
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(holdFor(KeyCodes::kSysRq, 1, 100));
    const std::string stderrText = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(stderrText.find(log.lines[0]), std::string::npos) << "the log's line is stderr's";
    ASSERT_EQ(chdir(FLICKPIT_SOURCE_DIR "/run"), 0);

    EXPECT_TRUE(notice.isShown());
    EXPECT_EQ(notice.text(), "Screenshot not written: No such file or directory");
    EXPECT_EQ(ExampleFrameListener::getDebugText(), notice.text());
    EXPECT_NE(stderrText.find("could not be written (No such file or directory); the game goes on"),
              std::string::npos)
        << stderrText;
    EXPECT_FALSE(fs::exists(scratch / "run"));
    // The line is drawn from the next frame on.
    EXPECT_TRUE(renderFrames(1));
    saveScreenshot("debug-overlay-screenshot-not-written");

    // The game goes on: the keys still move the camera, and the line goes.
    const Ogre::Vector3 before = app.mCamera->getDerivedPosition();
    EXPECT_TRUE(holdFor(KeyCodes::kW, 2, 1000));
    EXPECT_NE(app.mCamera->getDerivedPosition(), before);
    EXPECT_TRUE(notice.isShown());
    EXPECT_TRUE(renderFrames(4, 1000));
    EXPECT_FALSE(notice.isShown());
}

TEST_F(DebugOverlayTest, RCyclesSolidWireframeAndPoints)
{
    pollKeys();
    input.holdKey(KeyCodes::kR);
    // Frames of a quarter second: a step at once, then every half second.
    const Ogre::PolygonMode expected[] = {Ogre::PM_WIREFRAME, Ogre::PM_WIREFRAME, Ogre::PM_POINTS,
                                          Ogre::PM_POINTS,    Ogre::PM_SOLID,     Ogre::PM_SOLID,
                                          Ogre::PM_WIREFRAME};
    for (size_t i = 0; i < sizeof expected / sizeof expected[0]; ++i)
    {
        ASSERT_TRUE(renderFrames(1, 250));
        EXPECT_EQ(app.mCamera->getPolygonMode(), expected[i]) << "frame " << i;
    }
    input.releaseKey(KeyCodes::kR);
}

TEST_F(DebugOverlayTest, TCyclesTheTextureFiltering)
{
    pollKeys();
    Ogre::MaterialManager& mm = Ogre::MaterialManager::getSingleton();
    struct Step
    {
        Ogre::FilterOptions min, mag, mip;
        unsigned anisotropy;
    };
    const Step trilinear{Ogre::FO_LINEAR, Ogre::FO_LINEAR, Ogre::FO_LINEAR, 1};
    const Step anisotropic{Ogre::FO_ANISOTROPIC, Ogre::FO_ANISOTROPIC, Ogre::FO_LINEAR, 8};
    const Step bilinear{Ogre::FO_LINEAR, Ogre::FO_LINEAR, Ogre::FO_POINT, 1};
    // T held through frames of a quarter second: a step at once, then
    // every second.
    const Step expected[] = {trilinear, trilinear, trilinear, trilinear, anisotropic,
                             anisotropic, anisotropic, anisotropic, bilinear};
    input.holdKey(KeyCodes::kT);
    for (size_t i = 0; i < sizeof expected / sizeof expected[0]; ++i)
    {
        ASSERT_TRUE(renderFrames(1, 250));
        EXPECT_EQ(mm.getDefaultTextureFiltering(Ogre::FT_MIN), expected[i].min) << "frame " << i;
        EXPECT_EQ(mm.getDefaultTextureFiltering(Ogre::FT_MAG), expected[i].mag) << "frame " << i;
        EXPECT_EQ(mm.getDefaultTextureFiltering(Ogre::FT_MIP), expected[i].mip) << "frame " << i;
        EXPECT_EQ(mm.getDefaultAnisotropy(), expected[i].anisotropy) << "frame " << i;
        // Shown or hidden by the wish of the F key, which is on.
        EXPECT_TRUE(statsOverlay()->isVisible()) << "frame " << i;
    }
    input.releaseKey(KeyCodes::kT);
}

TEST_F(DebugOverlayTest, PShowsTheCameraDetailsAsTheDebugText)
{
    pollKeys();
    EXPECT_FALSE(ExampleFrameListener::cameraDetailsShown());
    ASSERT_TRUE(holdFor(KeyCodes::kP, 1, 250));
    EXPECT_TRUE(ExampleFrameListener::cameraDetailsShown());
    const std::string details =
        "P: " + Ogre::StringConverter::toString(app.mCamera->getDerivedPosition()) + " O: " +
        Ogre::StringConverter::toString(app.mCamera->getDerivedOrientation());
    EXPECT_EQ(ExampleFrameListener::getDebugText(), details);
    EXPECT_EQ(details.rfind("P: 0 15000 -35000 O: ", 0), 0u) << details;

    // Kept up to date at every poll while the camera moves (the poll comes
    // before the frame's move).
    ASSERT_TRUE(holdFor(KeyCodes::kPageUp, 1, 250));
    ASSERT_TRUE(renderFrames(1));
    EXPECT_EQ(ExampleFrameListener::getDebugText(),
              "P: " + Ogre::StringConverter::toString(app.mCamera->getDerivedPosition()) + " O: " +
                  Ogre::StringConverter::toString(app.mCamera->getDerivedOrientation()));
    EXPECT_NE(ExampleFrameListener::getDebugText(), details);

    // P again, after the half-second delay: the switch turns off and the
    // text is cleared.
    ASSERT_TRUE(renderFrames(2, 250));
    ASSERT_TRUE(holdFor(KeyCodes::kP, 1, 250));
    EXPECT_FALSE(ExampleFrameListener::cameraDetailsShown());
    EXPECT_EQ(ExampleFrameListener::getDebugText(), "");
}

TEST_F(DebugOverlayTest, KeysAreStillDeliveredToTheGameBesideTheDebugListener)
{
    // Both processors see every event: the "k" click reaches the debug
    // listener, and an Escape press still reaches the game's keyboard.
    pollKeys();
    const Ogre::Vector3 p = app.mCamera->getDerivedPosition();
    EXPECT_TRUE(holdFor(KeyCodes::kW, 1, 100));
    EXPECT_NE(app.mCamera->getDerivedPosition(), p);
    input.tap(KeyCodes::kEscape);
    EXPECT_FALSE(renderFrames(1));
    EXPECT_TRUE(app.mKeyboard->mQuit);
}
