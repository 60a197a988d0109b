// The language and instructions screens, driven by the keys a player
// presses, each sequence in a game of its own.

#include "app/Application.h"
#include "input/Keyboard.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "platform/KeyCodes.h"
#include "sound/SoundManager.h"
#include "tests/support/WindowedGame.h"

#include <CEGUI/CEGUI.h>
#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>

#include <string>
#include <vector>

namespace
{
const char* const kMenus[] = {"Flickpit/Menu4", "Flickpit/Menu", "Flickpit/Menu5",
                              "Flickpit/Menu6"};

// The start-screen overlays that are on screen now.
std::vector<std::string> visibleMenus()
{
    std::vector<std::string> visible;
    for (const char* name : kMenus)
    {
        Ogre::Overlay* o = Ogre::OverlayManager::getSingleton().getByName(name);
        if (o && o->isVisible())
            visible.push_back(name);
    }
    return visible;
}

bool textureLoaded(const std::string& name)
{
    Ogre::TexturePtr t = Ogre::TextureManager::getSingleton().getByName(
        name, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    return t && t->isLoaded();
}

struct Press
{
    int key;
    char ch;
};

struct ScreenCase
{
    const char* name;
    std::vector<Press> presses;
    int phase;
    std::vector<std::string> shown;
    const char* language;
    int clicks;
    int italianAnthems;
    int englishAnthems;
};

std::ostream& operator<<(std::ostream& os, const ScreenCase& c)
{
    return os << c.name;
}

const ScreenCase kScreenCases[] = {
    {"RightThenRightClicksOnce", {{KeyCodes::kRight, 0}, {KeyCodes::kRight, 0}}, 30,
     {"Flickpit/Menu"}, "ENG", 1, 0, 0},
    {"LeftOnTheItalianScreenDoesNothing", {{KeyCodes::kLeft, 0}}, 30, {"Flickpit/Menu4"}, "ITA",
     0, 0, 0},
    {"RightThenLeftClicksTwice", {{KeyCodes::kRight, 0}, {KeyCodes::kLeft, 0}}, 30,
     {"Flickpit/Menu4"}, "ITA", 2, 0, 0},
    {"OtherKeysDoNothingOnTheLanguageScreen",
     {{KeyCodes::kSpace, ' '},
      {KeyCodes::kUp, 0},
      {KeyCodes::kA, 'a'},
      {KeyCodes::kF1, 0},
      {KeyCodes::kY, 'y'}},
     30, {"Flickpit/Menu4"}, "ITA", 0, 0, 0},
    {"ReturnConfirmsItalian", {{KeyCodes::kReturn, 0}}, 31, {"Flickpit/Menu6"}, "ITA", 0, 1, 0},
    {"ReturnAfterRightConfirmsEnglish", {{KeyCodes::kRight, 0}, {KeyCodes::kReturn, 0}}, 31,
     {"Flickpit/Menu5"}, "ENG", 1, 0, 1},
    {"OtherKeysDoNothingOnTheInstructions",
     {{KeyCodes::kReturn, 0},
      {KeyCodes::kLeft, 0},
      {KeyCodes::kRight, 0},
      {KeyCodes::kSpace, ' '},
      {KeyCodes::kN, 'n'}},
     31, {"Flickpit/Menu6"}, "ITA", 0, 1, 0},
    {"ReturnOnTheInstructionsStartsTheMatch", {{KeyCodes::kReturn, 0}, {KeyCodes::kReturn, 0}},
     1, {}, "ITA", 0, 1, 0},
    {"ReturnPressedOnceMoreStartsTheMatchOnce",
     {{KeyCodes::kRight, 0},
      {KeyCodes::kReturn, 0},
      {KeyCodes::kReturn, 0},
      {KeyCodes::kReturn, 0},
      {KeyCodes::kReturn, 0}},
     1, {}, "ENG", 1, 0, 1},
};
} // namespace

class StartScreensTest : public WindowedGameTest, public ::testing::WithParamInterface<ScreenCase>
{
};

TEST_P(StartScreensTest, KeysLeadThroughTheScreens)
{
    const ScreenCase& c = GetParam();
    ASSERT_TRUE(renderFrames(2));
    // Every key of the sequence arrives before the same frame: a quick
    // player, or events queued behind each other.
    for (const Press& p : c.presses)
        input.tap(p.key, p.ch);
    ASSERT_TRUE(renderFrames(3));

    EXPECT_EQ(gamePhase, c.phase);
    EXPECT_EQ(visibleMenus(), c.shown);
    EXPECT_EQ(app.mLanguage, c.language);
    EXPECT_EQ(app.mSound->timesStarted("click.wav"), c.clicks);
    EXPECT_EQ(app.mSound->timesStarted("itaAnthem.mid"), c.italianAnthems);
    EXPECT_EQ(app.mSound->timesStarted("engAnthem.mid"), c.englishAnthems);
    EXPECT_FALSE(app.mKeyboard->mQuit);

    if (c.phase >= 31 || c.phase == 1)
    {
        // The language is settled: its pictures are let go.
        EXPECT_FALSE(textureLoaded("English.jpg"));
        EXPECT_FALSE(textureLoaded("Italiano.jpg"));
        EXPECT_EQ(app.mEnglishOverlay, nullptr);
    }
    if (c.phase == 1)
    {
        EXPECT_FALSE(textureLoaded("menuEng3.jpg"));
        EXPECT_FALSE(textureLoaded("menuIta3.jpg"));
        // The instructions screen that was shown is gone for good.
        const char* instructions =
            std::string(c.language) == "ENG" ? "Flickpit/Menu5" : "Flickpit/Menu6";
        EXPECT_EQ(Ogre::OverlayManager::getSingleton().getByName(instructions), nullptr);
        EXPECT_EQ(app.mStartOverlay, nullptr);
        EXPECT_TRUE(app.mRendering->isSceneBuilt());
        EXPECT_EQ(app.mSound->mAnthem, nullptr);
        EXPECT_EQ(app.mSound->timesStarted("atmosphere.mp3"), 1);
        EXPECT_EQ(app.mSound->timesStarted("kickoff.mp3"), 1);
    }
    else
    {
        EXPECT_FALSE(app.mRendering->isSceneBuilt());
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, StartScreensTest, ::testing::ValuesIn(kScreenCases),
                         [](const auto& info) { return std::string(info.param.name); });

class StartScreenEscapeTest : public WindowedGameTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(StartScreenEscapeTest, EscapeEndsTheLoop)
{
    const int returns = GetParam();
    for (int i = 0; i < returns; ++i)
        input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(gamePhase, 30 + returns);
    input.tap(KeyCodes::kEscape);
    EXPECT_FALSE(renderFrames(1));
}

INSTANTIATE_TEST_SUITE_P(FromBothScreens, StartScreenEscapeTest, ::testing::Values(0, 1));

class StartScreenPicturesTest : public WindowedGameTest,
                                public ::testing::WithParamInterface<std::string>
{
};

// The screens as the player sees them, in each language.
TEST_P(StartScreenPicturesTest, LanguageAndInstructions)
{
    const bool english = GetParam() == "ENG";
    const std::string suffix = english ? "english" : "italiano";
    if (english)
        input.tap(KeyCodes::kRight);
    ASSERT_TRUE(renderFrames(3));
    EXPECT_EQ(visibleMenus(), std::vector<std::string>{english ? "Flickpit/Menu" : "Flickpit/Menu4"});
    saveScreenshot("start-language-" + suffix);
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(3));
    EXPECT_EQ(visibleMenus(), std::vector<std::string>{english ? "Flickpit/Menu5" : "Flickpit/Menu6"});
    saveScreenshot("start-instructions-" + suffix);
}

INSTANTIATE_TEST_SUITE_P(Languages, StartScreenPicturesTest, ::testing::Values("ITA", "ENG"));

using QuestionButtonsTest = WindowedGameTest;

TEST_F(QuestionButtonsTest, ExistHiddenWithTheirCaptionsAndPlaces)
{
    struct Expected
    {
        CEGUI::Window* window;
        const char* name;
        float left, top, width, height;
        const char* caption;
    };
    const Expected buttons[] = {
        {app.mYesButton, "SI", 0.375f, 0.22f, 0.15f, 0.03f, "Si"},
        {app.mNoButton, "NO", 0.538f, 0.22f, 0.15f, 0.03f, "No"},
    };
    for (const Expected& b : buttons)
    {
        SCOPED_TRACE(b.name);
        ASSERT_NE(b.window, nullptr);
        EXPECT_EQ(b.window->getName(), b.name);
        EXPECT_EQ(b.window->getType(), "TaharezLook/Button");
        EXPECT_EQ(b.window->getParent(), app.mGuiSheet);
        EXPECT_FALSE(b.window->isVisible());
        EXPECT_EQ(b.window->getText(), b.caption);
        EXPECT_EQ(b.window->getPosition(),
                  CEGUI::UVector2(cegui_reldim(b.left), cegui_reldim(b.top)));
        const CEGUI::USize size = b.window->getSize();
        EXPECT_NEAR(size.d_width.d_scale, b.width, 1e-6f);
        EXPECT_NEAR(size.d_height.d_scale, b.height, 1e-6f);
        EXPECT_EQ(size.d_width.d_offset, 0.0f);
        EXPECT_EQ(size.d_height.d_offset, 0.0f);
    }
}
