/*
 * Runs the game's real set-up once per process in a scratch folder named after the process id,
 * with the manual clock and the scripted input installed first, and drives it frame by frame.
 * Every render helper goes through renderFrames, which moves the clock on before each frame. The
 * input helpers only queue events, which reach the game at the next rendered frame. TearDown
 * undoes SetUp in reverse order and removes the scratch folder only after a passing test.
 */
#include "tests/support/WindowedGame.h"

#include "app/Application.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "motion/MovingBody.h"
#include "motion/MotionDriver.h"
#include "match/Rendering.h"
#include "platform/EventProcessor.h"
#include "platform/KeyCodes.h"
#include "platform/MouseEvent.h"
#include "platform/WindowInput.h"

#include <CEGUI/CEGUI.h>
#include <Ogre.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
// This flag is set by the first SetUp, so a second set-up in the same process fails its test at
// once.
bool gSetUpOnce = false;
}

namespace
{
// The scratch folder of this test process.
std::filesystem::path scratchFolder()
{
    return std::filesystem::path(FLICKPIT_BINARY_DIR) / "test-scratch" / std::to_string(getpid());
}

// A copy of run/ beside a link to the media, with its own window size
// when one is given. Whatever the game keeps in its working folder stays
// there, so every test starts as on a first start and none writes into
// the checkout.
std::string scratchRunFolder(const std::string& videoMode)
{
    namespace fs = std::filesystem;
    const fs::path scratch = scratchFolder();
    const fs::path run = scratch / "run";
    const fs::path source = FLICKPIT_SOURCE_DIR;
    // Any leftover from an earlier run with the same process id is cleared first.
    fs::remove_all(scratch);
    fs::create_directories(run);
    // The media are linked beside run/ and the sound folder inside it, so both keep their relative
    // places from the checkout. The configuration files are copies, so nothing written to them
    // reaches the checkout.
    fs::create_directory_symlink(source / "media", scratch / "media");
    fs::create_directory_symlink(source / "run" / "suoni", run / "suoni");
    fs::copy_file(source / "run" / "plugins.cfg", run / "plugins.cfg");
    fs::copy_file(source / "run" / "resources.cfg", run / "resources.cfg");
    std::ifstream in(source / "run" / "ogre.cfg");
    std::ofstream out(run / "ogre.cfg");
    // Lines starting with "Video Mode=" are replaced by the given mode (rfind at position 0 is a
    // prefix test); with an empty mode the file is copied unchanged.
    for (std::string line; std::getline(in, line);)
        out << (!videoMode.empty() && line.rfind("Video Mode=", 0) == 0 ? "Video Mode=" + videoMode
                                                                       : line)
            << "\n";
    return run.string();
}
} // namespace

std::string WindowedGameTest::runFolder() const
{
    return scratchRunFolder(mVideoMode);
}

void WindowedGameTest::SetUp()
{
    ASSERT_FALSE(gSetUpOnce) << "the game can be set up once per process: run one test at a "
                                "time (ctest does), e.g. with --gtest_filter";
    gSetUpOnce = true;
    // The driver is set in the environment before app.setup runs, so the set-up sees it.
    if (mSilentSoundDevice)
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    clock.install();
    const std::string folder = runFolder();
    // The scratch copy's relative paths resolve from here during the set-up.
    ASSERT_EQ(chdir(folder.c_str()), 0) << folder;
    // The scripted input stands in for the window's: every started event
    // processor sees it, the game's and the debug overlay listener's.
    WindowInput::setSource(&input);
    ASSERT_TRUE(app.setup());
    app.mEventProcessor->startProcessingEvents(true);
}

void WindowedGameTest::TearDown()
{
    app.shutdown();
    WindowInput::setSource(nullptr);
    clock.uninstall();
    if (mSilentSoundDevice)
        unsetenv("SDL_AUDIODRIVER");
    // The logs of a failed test stay for a look.
    std::error_code error;
    if (!HasFailure())
        std::filesystem::remove_all(scratchFolder(), error);
}

bool WindowedGameTest::renderFrames(int n, long long msPerFrame)
{
    for (int i = 0; i < n; ++i)
    {
        // The clock moves first, so each frame sees the time msPerFrame later; a step of zero
        // renders the same moment again.
        clock.advance(msPerFrame);
        if (!app.mRoot->renderOneFrame())
            return false;
    }
    return true;
}

std::string WindowedGameTest::saveScreenshot(const std::string& name, Ogre::RenderTarget* target)
{
    const std::filesystem::path dir = std::filesystem::path(FLICKPIT_BINARY_DIR) / "test-artifacts";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / (name + ".png")).string();
    (target ? target : app.mWindow)->writeContentsToFile(path);
    return path;
}

void WindowedGameTest::enterMatch(const std::string& language)
{
    // For any other language the default choice is kept; only "ENG" needs a move to the right
    // first.
    if (language == "ENG")
        input.tap(KeyCodes::kRight);
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(1));
    input.tap(KeyCodes::kReturn); // two players
    ASSERT_TRUE(renderFrames(1));
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(gamePhase, 1);
    ASSERT_EQ(app.mLanguage, language);
    ASSERT_EQ(app.mPlayChoice.mode, PlayChoice::Mode::kTwoPlayers);
}

void WindowedGameTest::pointAt(const Ogre::Vector2& at)
{
    // The relative motion is taken from the last position sent, which starts at the window's
    // middle.
    input.mouseMove(at.x, at.y, at.x - pointer.x, at.y - pointer.y);
    pointer = at;
}

void WindowedGameTest::clickAt(const Ogre::Vector2& at)
{
    pointAt(at);
    clickInPlace(at);
}

void WindowedGameTest::clickInPlace(const Ogre::Vector2& at)
{
    // The button is pressed and released at one spot with no move in between, so pointer is left
    // as it was.
    input.mouseDown(MouseEvent::BUTTON0_MASK, at.x, at.y);
    input.mouseUp(MouseEvent::BUTTON0_MASK, at.x, at.y);
}

void WindowedGameTest::moveMouse(const Ogre::Vector2& at, const Ogre::Vector2& by)
{
    input.mouseMove(at.x, at.y, by.x, by.y);
}

void WindowedGameTest::tapKey(int key, char keyChar)
{
    input.tap(key, keyChar);
}

void WindowedGameTest::answerQuestion(bool yes)
{
    clickAt(middleOf(yes ? app.mYesButton : app.mNoButton));
}

Ogre::Vector2 WindowedGameTest::middleOf(CEGUI::Window* window)
{
    const CEGUI::Rectf r = window->getUnclippedOuterRect().get();
    const CEGUI::Sizef surface =
        CEGUI::System::getSingleton().getDefaultGUIContext().getSurfaceSize();
    // The result is the rectangle's centre divided by the GUI surface size: a rectangle from 100
    // to 300 on an 800-pixel-wide surface gives x = 0.25.
    return Ogre::Vector2((r.left() + r.right()) / 2 / surface.d_width,
                         (r.top() + r.bottom()) / 2 / surface.d_height);
}

bool WindowedGameTest::runFrame(long long ms)
{
    return renderFrames(1, ms);
}

bool WindowedGameTest::renderUntilPhase(int phase, int maxFrames, long long msPerFrame)
{
    for (int i = 0; i < maxFrames; ++i)
    {
        // The phase is checked before each frame, so a phase already reached returns true without
        // rendering; there is one more check after the last frame.
        if (gamePhase == phase)
            return true;
        if (!renderFrames(1, msPerFrame))
            return false;
    }
    return gamePhase == phase;
}

bool WindowedGameTest::renderUntilShotEnds(int maxFrames, long long msPerFrame)
{
    for (int i = 0; i < maxFrames; ++i)
    {
        if (gamePhase != GamePhase::kShot && gamePhase != GamePhase::kDefensiveMove)
            return true;
        if (!renderFrames(1, msPerFrame))
            return false;
    }
    // There is no check after the last frame, so a shot that ends on that frame still gives false.
    return false;
}

void WindowedGameTest::setGoing(MovingBody* body, const Ogre::Vector3& from,
                                const Ogre::Vector3& worldDirection, float speed)
{
    body->setPosition(from);
    body->restoreOrCommit(false);
    body->setDirection(worldDirection);
    body->setSpeed(speed);
    body->setLaunched(true);
    body->setInMotion(true);
    // The body is listed with the motion driver's moving bodies, and the phase is set to kShot,
    // the phase renderUntilShotEnds waits to leave.
    app.mMotion->mMoving.push_back(body);
    gamePhase = GamePhase::kShot;
}

void WindowedGameTest::shootBall(const Ogre::Vector3& from, const Ogre::Vector3& worldDirection,
                                 float speed)
{
    setGoing(app.mRendering->mBall, from, worldDirection, speed);
}

bool WindowedGameTest::renderUntil(const std::function<bool()>& condition, int maxFrames,
                                   long long msPerFrame)
{
    for (int i = 0; i < maxFrames; ++i)
    {
        if (condition())
            return true;
        if (!renderFrames(1, msPerFrame))
            return false;
    }
    return condition();
}
