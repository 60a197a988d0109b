// The game in a small window: on an 800 x 600 screen the 1024 x 768 window
// of the configuration opens at the largest size of its shape that fits,
// centred; with "Video Mode=800 x 600" on a larger screen it opens as asked.
// Either way the card, the referee's box and the score board are inside
// the window and apart at the kick-off, and the ceremony's banner and cup
// at the end.
#include "app/Application.h"
#include "hud/Hud.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "motion/MotionDriver.h"
#include "platform/GameWindow.h"
#include "rules/Referee.h"
#include "tests/support/HudLayoutCheck.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/WindowedGame.h"

#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <SDL2/SDL.h>

#include <memory>
#include <string>

namespace
{
constexpr int kSmallWidth = 800;
constexpr int kSmallHeight = 600;

// The kick-off as the player sees it, with the card of the figure under
// the pointer, then the ceremony; screenshots of both.
void expectTheHudFitsEveryStage(WindowedGameTest& test, const std::string& shots)
{
    test.enterMatch("ITA");
    test.pointAt(WindowedGameTest::screenPointOf(app.mRendering->mcAlaSx));
    ASSERT_TRUE(test.renderFrames(3));
    ASSERT_TRUE(app.mHud->isPanelVisible()) << "no card under the pointer";
    ASSERT_TRUE(app.mHud->mRefereeOverlay->isVisible());
    ASSERT_TRUE(app.mHud->mScoreOverlay->isVisible());
    test.saveScreenshot(shots + "-kick-off");
    HudLayoutCheck::expectHudFits("kick-off");

    app.mReferee->mScoreOpenGL = Referee::kWinningGoals;
    gamePhase = GamePhase::kCeremony;
    app.mMotion->startCeremony();
    ASSERT_TRUE(test.renderFrames(10));
    test.saveScreenshot(shots + "-ceremony");
    HudLayoutCheck::expectCeremonyFits("ceremony", "Flickpit/Final1");
}

void expectWindowSize(int width, int height)
{
    int w = 0, h = 0;
    SDL_GetWindowSize(GameWindow::sdlWindow(), &w, &h);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    EXPECT_EQ(app.mWindow->getWidth(), unsigned(width));
    EXPECT_EQ(app.mWindow->getHeight(), unsigned(height));
    EXPECT_EQ(app.mViewport->getActualWidth(), width);
    EXPECT_EQ(app.mViewport->getActualHeight(), height);
    EXPECT_FLOAT_EQ(app.mCamera->getAspectRatio(), float(width) / float(height));
}
} // namespace

// The real set-up on an X server of its own with an 800 x 600 screen.
class SmallScreenTest : public WindowedGameTest
{
protected:
    void SetUp() override
    {
        mDisplay = std::make_unique<PrivateDisplay>(std::to_string(kSmallWidth) + "x" +
                                                    std::to_string(kSmallHeight) + "x24");
        ASSERT_FALSE(mDisplay->name().empty()) << "no private X server (Xvfb)";
        WindowedGameTest::SetUp();
    }
    void TearDown() override
    {
        WindowedGameTest::TearDown();
        // SDL lets go of the server before it goes.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        mDisplay.reset();
    }

    std::unique_ptr<PrivateDisplay> mDisplay;
};

TEST_F(SmallScreenTest, TheWindowFitsTheScreenAndIsCentred)
{
    int x = -1, y = -1;
    SDL_GetWindowPosition(GameWindow::sdlWindow(), &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    expectWindowSize(kSmallWidth, kSmallHeight);
    ASSERT_TRUE(renderFrames(3));
    saveScreenshot("small-screen-language");
}

TEST_F(SmallScreenTest, TheHudStaysInsideTheWindowAndApart)
{
    expectTheHudFitsEveryStage(*this, "small-screen");
}

// "Video Mode=800 x 600" on the usual test screen.
class SmallVideoModeTest : public WindowedGameTest
{
protected:
    void SetUp() override
    {
        mVideoMode = std::to_string(kSmallWidth) + " x " + std::to_string(kSmallHeight);
        WindowedGameTest::SetUp();
    }
};

TEST_F(SmallVideoModeTest, TheHudStaysInsideTheWindowAndApart)
{
    expectWindowSize(kSmallWidth, kSmallHeight);
    expectTheHudFitsEveryStage(*this, "small-video-mode");
}
