// The window resized by the window manager (openbox, on an X server of the
// test's own) to a wide and a tall shape, and full screen with F11: at each
// size the kick-off with a figure's card, the goalkeeper's question with
// its two buttons and the aim's power bar are drawn whole inside the
// window (hud/Hud, the question buttons, the cameras' shape); the engine's
// configuration keeps the full-screen choice and the last window size.
// Screenshots of every stage at every size.
#include "app/Application.h"
#include "hud/Hud.h"
#include "match/AimingRig.h"
#include "match/GamePhase.h"
#include "motion/MotionDriver.h"
#include "rules/Referee.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "platform/GameWindow.h"
#include "platform/KeyCodes.h"
#include "platform/WindowSettings.h"
#include "tests/support/HudLayoutCheck.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/WindowManager.h"
#include "tests/support/WindowedGame.h"

#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace
{
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
// How long the window manager may take to answer a resize or F11.
constexpr int kAnswerFrames = 150;
constexpr int kMsBetweenFrames = 20;

// A size the window is given, and how.
struct Size
{
    const char* name;
    int width, height; // 0: full screen
};

const Size kSizes[] = {
    {"wide", 960, 480},
    {"tall", 600, 800},
    {"full-screen", 0, 0},
    {"back-from-full-screen", 600, 800},
};

std::string fileText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

class WindowSizeTest : public WindowedGameTest
{
protected:
    void SetUp() override
    {
        mDisplay = std::make_unique<PrivateDisplay>(std::to_string(kScreenWidth) + "x" +
                                                    std::to_string(kScreenHeight) + "x24");
        ASSERT_FALSE(mDisplay->name().empty()) << "no private X server (Xvfb)";
        mManager = std::make_unique<WindowManager>();
        ASSERT_TRUE(mManager->isRunning())
            << "no window manager: openbox is needed (scripts/install-deps.sh); "
            << mManager->failure();
        WindowedGameTest::SetUp();
    }
    void TearDown() override
    {
        WindowedGameTest::TearDown();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        mManager.reset();
        mDisplay.reset();
    }

    // The game's input is scripted, so nobody else reads the window's
    // events: they are taken here, as the window's input source would.
    bool renderFramesReadingWindow(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            SDL_PumpEvents();
            if (!renderFrames(1))
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(kMsBetweenFrames));
        }
        return true;
    }

    // Frames until the engine's window has this size; false if it never
    // came.
    bool renderUntilSize(int width, int height)
    {
        for (int i = 0; i < kAnswerFrames; ++i)
        {
            if (!renderFramesReadingWindow(1))
                return false;
            if (app.mWindow->getWidth() == unsigned(width) &&
                app.mWindow->getHeight() == unsigned(height))
                return renderFramesReadingWindow(2);
        }
        return false;
    }

    unsigned long xWindow()
    {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(GameWindow::sdlWindow(), &info))
            return 0;
        return static_cast<unsigned long>(info.info.x11.window);
    }

    // Gives the window a size as the player would: the window manager
    // resizes it, or F11.
    void giveSize(const Size& size)
    {
        SCOPED_TRACE(size.name);
        const bool fullScreen = size.width == 0;
        if (fullScreen != GameWindow::isFullscreen())
        {
            tapKey(KeyCodes::kF11, 0);
            ASSERT_TRUE(renderFramesReadingWindow(1));
            ASSERT_EQ(GameWindow::isFullscreen(), fullScreen);
        }
        if (fullScreen)
        {
            ASSERT_TRUE(renderUntilSize(kScreenWidth, kScreenHeight))
                << "full screen did not cover the screen: " << app.mWindow->getWidth() << " x "
                << app.mWindow->getHeight();
            return;
        }
        const std::string command = "xdotool windowsize " + std::to_string(xWindow()) + " " +
                                    std::to_string(size.width) + " " +
                                    std::to_string(size.height);
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        ASSERT_TRUE(renderUntilSize(size.width, size.height))
            << "the window did not take " << size.width << " x " << size.height << ": "
            << app.mWindow->getWidth() << " x " << app.mWindow->getHeight();
    }

    // The same stage at every size: checks and a screenshot at each.
    void atEverySize(const std::string& stage, const std::function<void(const std::string&)>& check)
    {
        for (const Size& size : kSizes)
        {
            giveSize(size);
            if (HasFatalFailure())
                return;
            const std::string name = stage + "-" + size.name;
            saveScreenshot("window-size-" + name);
            HudLayoutCheck::expectCamerasFitTheWindow(name);
            check(name);
        }
    }

    std::unique_ptr<PrivateDisplay> mDisplay;
    std::unique_ptr<WindowManager> mManager;
};

TEST_F(WindowSizeTest, TheHudTheButtonsAndThePowerBarStayWholeAtEverySize)
{
    enterMatch("ENG");
    pointAt(screenPointOf(app.mRendering->mcAlaSx));
    ASSERT_TRUE(renderFrames(3));
    atEverySize("kick-off", [this](const std::string& name) {
        // The pointer stays where it was in the window's fractions: the
        // card shows for whatever figure is under it, if any.
        pointAt(screenPointOf(app.mRendering->mcAlaSx));
        ASSERT_TRUE(renderFrames(2));
        ASSERT_TRUE(app.mHud->isPanelVisible()) << name << ": no card under the pointer";
        HudLayoutCheck::expectHudFits(name);
    });

    clickAt(screenPointOf(app.mRendering->mcPortiere));
    ASSERT_TRUE(renderFrames(1));
    ASSERT_EQ(gamePhase, GamePhase::kKeeperQuestion);
    atEverySize("goalkeeper-question", [](const std::string& name) {
        HudLayoutCheck::expectQuestionButtonsFit(name);
    });

    // The buttons answer where they are drawn now.
    answerQuestion(true);
    ASSERT_TRUE(renderUntilPhase(GamePhase::kAim)) << "phase " << gamePhase;
    tapKey(KeyCodes::kSpace, ' ');
    ASSERT_TRUE(renderFrames(1));
    ASSERT_EQ(gamePhase, GamePhase::kPower);
    atEverySize("power", [](const std::string& name) {
        HudLayoutCheck::expectPowerBarInView(name);
    });

    // Windowed again at 600 x 800: the next start opens so.
    const std::string config = fileText("ogre.cfg");
    EXPECT_NE(config.find("Full Screen=No\n"), std::string::npos) << config;
    EXPECT_NE(config.find("Video Mode=600 x 800\n"), std::string::npos) << config;
}

TEST_F(WindowSizeTest, FullScreenIsKeptForTheNextStart)
{
    tapKey(KeyCodes::kF11, 0);
    ASSERT_TRUE(renderUntilSize(kScreenWidth, kScreenHeight));
    EXPECT_TRUE(GameWindow::isFullscreen());
    saveScreenshot("window-size-language-full-screen");
    const std::string config = fileText("ogre.cfg");
    EXPECT_NE(config.find("Full Screen=Yes\n"), std::string::npos) << config;
    // The window it goes back to keeps the size it had.
    EXPECT_NE(config.find("Video Mode=1024 x 768\n"), std::string::npos) << config;
    tapKey(KeyCodes::kF11, 0);
    ASSERT_TRUE(renderUntilSize(1024, 768));
    EXPECT_NE(fileText("ogre.cfg").find("Full Screen=No\n"), std::string::npos);
}

// A start with "Full Screen=Yes" kept opens full screen; F11 then gives the
// window of the kept size.
class KeptFullScreenTest : public WindowSizeTest
{
protected:
    std::string runFolder() const override
    {
        const std::string folder = WindowSizeTest::runFolder();
        const std::string path = folder + "/ogre.cfg";
        const std::string kept = WindowSettings::withWindow(fileText(path), true, 800, 500);
        std::ofstream(path) << kept;
        return folder;
    }
};

TEST_F(KeptFullScreenTest, OpensFullScreenAndGoesBackToTheKeptSize)
{
    EXPECT_TRUE(GameWindow::isFullscreen());
    ASSERT_TRUE(renderUntilSize(kScreenWidth, kScreenHeight));
    saveScreenshot("window-size-opened-full-screen");
    tapKey(KeyCodes::kF11, 0);
    ASSERT_TRUE(renderUntilSize(800, 500))
        << app.mWindow->getWidth() << " x " << app.mWindow->getHeight()
        << ", full screen: " << GameWindow::isFullscreen();
    saveScreenshot("window-size-opened-full-screen-then-window");
    EXPECT_NE(fileText("ogre.cfg").find("Video Mode=800 x 500\n"), std::string::npos);
}

// The menu of Escape, the options and the ceremony with its key line keep
// their shape and stay inside the window at every size.
TEST_F(WindowSizeTest, TheMenuTheOptionsAndTheCeremonyStayWholeAtEverySize)
{
    enterMatch("ITA");
    tapKey(KeyCodes::kEscape, 0);
    ASSERT_TRUE(renderFrames(1));
    ASSERT_EQ(gamePhase, GamePhase::kMatchMenu);
    atEverySize("menu", [](const std::string& name) { HudLayoutCheck::expectMenuFits(name); });

    tapKey(KeyCodes::kDown, 0);
    tapKey(KeyCodes::kReturn, 0);
    ASSERT_TRUE(renderFrames(1));
    ASSERT_EQ(gamePhase, GamePhase::kOptionsScreen);
    atEverySize("options", [](const std::string& name) { HudLayoutCheck::expectOptionsFit(name); });
    tapKey(KeyCodes::kEscape, 0);
    tapKey(KeyCodes::kN, 'n');
    ASSERT_TRUE(renderFrames(1));
    ASSERT_EQ(gamePhase, GamePhase::kChooseFigure);

    app.mReferee->mScoreOpenGL = app.mReferee->mGoalsToWin;
    gamePhase = GamePhase::kCeremony;
    app.mMotion->startCeremony();
    ASSERT_TRUE(renderFrames(10));
    atEverySize("ceremony", [](const std::string& name) {
        HudLayoutCheck::expectCeremonyFits(name, "Flickpit/Final1");
        HudLayoutCheck::expectKeyLineFits(name);
    });
}
