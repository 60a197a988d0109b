#include "tests/support/WindowedGame.h"

#include "app/Application.h"
#include "match/MatchState.h"
#include "platform/EventProcessor.h"
#include "platform/WindowInput.h"
#include "tests/support/Keys.h"

#include <Ogre.h>

#include <filesystem>
#include <unistd.h>

namespace
{
bool gSetUpOnce = false;
}

void WindowedGameTest::SetUp()
{
    ASSERT_FALSE(gSetUpOnce) << "the game can be set up once per process: run one test at a "
                                "time (ctest does), e.g. with --gtest_filter";
    gSetUpOnce = true;
    clock.install();
    ASSERT_EQ(chdir(FLICKPIT_SOURCE_DIR "/run"), 0);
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
}

bool WindowedGameTest::renderFrames(int n, long long msPerFrame)
{
    for (int i = 0; i < n; ++i)
    {
        clock.advance(msPerFrame);
        if (!app.mRoot->renderOneFrame())
            return false;
    }
    return true;
}

std::string WindowedGameTest::saveScreenshot(const std::string& name)
{
    const std::filesystem::path dir = std::filesystem::path(FLICKPIT_BINARY_DIR) / "test-artifacts";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / (name + ".png")).string();
    app.mWindow->writeContentsToFile(path);
    return path;
}

void WindowedGameTest::enterMatch(const std::string& language)
{
    if (language == "ENG")
        input.tap(keys::RIGHT);
    input.tap(keys::RETURN);
    ASSERT_TRUE(renderFrames(1));
    input.tap(keys::RETURN);
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(gamePhase, 1);
    ASSERT_EQ(app.mLanguage, language);
}
