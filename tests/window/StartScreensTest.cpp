// The language, players and instructions screens, driven by the keys a
// player presses, each sequence in a game of its own; the choices kept in
// the player's folder and lit at the next start.

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/KeptChoices.h"
#include "app/MenuTexts.h"
#include "app/NetworkScreen.h"
#include "app/Options.h"
#include "app/OptionsScreen.h"
#include "app/PlayChoice.h"
#include "input/Keyboard.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "platform/KeyCodes.h"
#include "sound/SoundManager.h"
#include "tests/support/HudLayoutCheck.h"
#include "tests/support/OverlayRect.h"
#include "tests/support/WindowPixels.h"
#include "tests/support/WindowedGame.h"

#include <CEGUI/CEGUI.h>
#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const char* const kMenus[] = {"Flickpit/Menu4", "Flickpit/Menu", "Flickpit/Giocatori",
                              "Flickpit/Menu5", "Flickpit/Menu6"};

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

// The players screen's pieces: the frames of its rows, its lit tiles and
// the veil over the rows that count only against the computer.
const char* const kPlayersPieces[] = {
    "Flickpit/Giocatori/Riga0",          "Flickpit/Giocatori/Riga1",
    "Flickpit/Giocatori/Riga2",          "Flickpit/Giocatori/DueGiocatori",
    "Flickpit/Giocatori/ControComputer", "Flickpit/Giocatori/InRete",
    "Flickpit/Giocatori/OpenGL",         "Flickpit/Giocatori/DirectX",
    "Flickpit/Giocatori/Facile",         "Flickpit/Giocatori/Medio",
    "Flickpit/Giocatori/Difficile",      "Flickpit/Giocatori/Velo"};

// The pieces of the players screen that are shown, top to bottom.
std::vector<std::string> shownPieces()
{
    std::vector<std::string> shown;
    for (const char* name : kPlayersPieces)
        if (Ogre::OverlayManager::getSingleton().getOverlayElement(name)->isVisible())
            shown.push_back(name);
    return shown;
}

std::string fileText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string describe(const PlayChoice& c)
{
    const char* modes[] = {"two players", "computer", "network"};
    const char* levels[] = {"easy", "medium", "hard"};
    return std::string(modes[int(c.mode)]) + ", " + c.playerSide + ", " + levels[int(c.level)];
}

PlayChoice choice(PlayChoice::Mode mode, const char* side, PlayChoice::Level level)
{
    PlayChoice c;
    c.mode = mode;
    c.playerSide = side;
    c.level = level;
    return c;
}

constexpr auto kTwo = PlayChoice::Mode::kTwoPlayers;
constexpr auto kComputer = PlayChoice::Mode::kAgainstComputer;
constexpr auto kNetwork = PlayChoice::Mode::kNetwork;
constexpr auto kEasy = PlayChoice::Level::kEasy;
constexpr auto kMedium = PlayChoice::Level::kMedium;
constexpr auto kHard = PlayChoice::Level::kHard;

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
      {KeyCodes::kDown, 0},
      {KeyCodes::kA, 'a'},
      {KeyCodes::kF1, 0},
      {KeyCodes::kY, 'y'}},
     30, {"Flickpit/Menu4"}, "ITA", 0, 0, 0},
    {"ReturnConfirmsItalian", {{KeyCodes::kReturn, 0}}, 32, {"Flickpit/Giocatori"}, "ITA", 0, 1,
     0},
    {"ReturnAfterRightConfirmsEnglish", {{KeyCodes::kRight, 0}, {KeyCodes::kReturn, 0}}, 32,
     {"Flickpit/Giocatori"}, "ENG", 1, 0, 1},
    {"OtherKeysDoNothingOnThePlayersScreen",
     {{KeyCodes::kReturn, 0},
      {KeyCodes::kSpace, ' '},
      {KeyCodes::kA, 'a'},
      {KeyCodes::kF1, 0},
      {KeyCodes::kY, 'y'},
      {KeyCodes::kN, 'n'}},
     32, {"Flickpit/Giocatori"}, "ITA", 0, 1, 0},
    {"ReturnOnThePlayersScreenShowsTheInstructions",
     {{KeyCodes::kReturn, 0}, {KeyCodes::kReturn, 0}}, 31, {"Flickpit/Menu6"}, "ITA", 0, 1, 0},
    {"OtherKeysDoNothingOnTheInstructions",
     {{KeyCodes::kReturn, 0},
      {KeyCodes::kReturn, 0},
      {KeyCodes::kLeft, 0},
      {KeyCodes::kRight, 0},
      {KeyCodes::kUp, 0},
      {KeyCodes::kSpace, ' '},
      {KeyCodes::kN, 'n'}},
     31, {"Flickpit/Menu6"}, "ITA", 0, 1, 0},
    {"ReturnOnTheInstructionsStartsTheMatch",
     {{KeyCodes::kReturn, 0}, {KeyCodes::kReturn, 0}, {KeyCodes::kReturn, 0}}, 1, {}, "ITA", 0,
     1, 0},
    {"ReturnPressedOnceMoreStartsTheMatchOnce",
     {{KeyCodes::kRight, 0},
      {KeyCodes::kReturn, 0},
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

    if (c.phase != GamePhase::kLanguageScreen)
    {
        // The language is settled: its pictures are let go.
        EXPECT_FALSE(textureLoaded("English.jpg"));
        EXPECT_FALSE(textureLoaded("Italiano.jpg"));
        EXPECT_EQ(app.mEnglishOverlay, nullptr);
    }
    if (c.phase == GamePhase::kInstructionsScreen || c.phase == 1)
    {
        // So are those of the players screen.
        for (const char* t : {"giocatoriIta.jpg", "giocatoriEng.jpg", "sceltaIta.png",
                              "sceltaEng.png", "rigaScelta.png", "velo.png"})
            EXPECT_FALSE(textureLoaded(t)) << t;
        // The screen waits hidden for a way back from the match.
        EXPECT_FALSE(Ogre::OverlayManager::getSingleton().getByName("Flickpit/Giocatori")->isVisible());
        EXPECT_EQ(app.mPlayChoice.mode, PlayChoice::Mode::kTwoPlayers);
    }
    if (c.phase == 1)
    {
        EXPECT_FALSE(textureLoaded("menuEng3.jpg"));
        EXPECT_FALSE(textureLoaded("menuIta3.jpg"));
        // The instructions screen that was shown waits hidden.
        const char* instructions =
            std::string(c.language) == "ENG" ? "Flickpit/Menu5" : "Flickpit/Menu6";
        EXPECT_FALSE(Ogre::OverlayManager::getSingleton().getByName(instructions)->isVisible());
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

// Escape on each screen: how many Returns lead there, and its phase.
class StartScreensEscapeTest : public WindowedGameTest,
                              public ::testing::WithParamInterface<std::pair<int, int>>
{
};

TEST_P(StartScreensEscapeTest, EscapeEndsTheLoop)
{
    const int returns = GetParam().first;
    for (int i = 0; i < returns; ++i)
        input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(gamePhase, GetParam().second);
    input.tap(KeyCodes::kEscape);
    EXPECT_FALSE(renderFrames(1));
}

INSTANTIATE_TEST_SUITE_P(FromEveryScreen, StartScreensEscapeTest,
                         ::testing::Values(std::make_pair(0, GamePhase::kLanguageScreen),
                                           std::make_pair(1, GamePhase::kPlayersScreen),
                                           std::make_pair(2, GamePhase::kInstructionsScreen)));

namespace
{
// Keys on the players screen, and what it then shows: the choice lit, the
// row framed (0 to 2), the clicks heard there.
struct PlayersCase
{
    const char* name;
    const char* language;
    std::vector<int> keys;
    PlayChoice lit;
    int framedRow;
    int clicks;
};

std::ostream& operator<<(std::ostream& os, const PlayersCase& c)
{
    return os << c.name;
}

const int kUp = KeyCodes::kUp;
const int kDown = KeyCodes::kDown;
const int kLeft = KeyCodes::kLeft;
const int kRight = KeyCodes::kRight;

const PlayersCase kPlayersCases[] = {
    {"ItalianTwoPlayersAtFirst", "ITA", {}, choice(kTwo, "OpenGL", kMedium), 0, 0},
    {"ItalianDownStaysOnTopWithTwoPlayers", "ITA", {kDown, kDown, kUp, kLeft},
     choice(kTwo, "OpenGL", kMedium), 0, 0},
    {"ItalianAgainstTheComputer", "ITA", {kRight}, choice(kComputer, "OpenGL", kMedium), 0, 1},
    {"ItalianDirectXEasy", "ITA", {kRight, kDown, kRight, kDown, kLeft, kLeft, kDown},
     choice(kComputer, "Direct-X", kEasy), 2, 3},
    {"ItalianHardAtMost", "ITA", {kRight, kDown, kDown, kRight, kRight, kRight},
     choice(kComputer, "OpenGL", kHard), 2, 2},
    {"ItalianBackToTwoPlayersKeepsTheSide", "ITA", {kRight, kDown, kRight, kUp, kLeft, kDown},
     choice(kTwo, "Direct-X", kMedium), 0, 3},
    {"EnglishTwoPlayersAtFirst", "ENG", {}, choice(kTwo, "OpenGL", kMedium), 0, 0},
    {"EnglishDirectXHard", "ENG", {kRight, kDown, kRight, kDown, kRight},
     choice(kComputer, "Direct-X", kHard), 2, 3},
    {"EnglishOpenGLEasyAndBackToTheTop", "ENG",
     {kRight, kDown, kDown, kLeft, kLeft, kUp, kUp, kUp}, choice(kComputer, "OpenGL", kEasy), 0,
     2},
    {"EnglishSideThereAndBack", "ENG", {kRight, kDown, kRight, kLeft},
     choice(kComputer, "OpenGL", kMedium), 1, 3},
    // Over the network the rows below stay veiled, as with two players.
    {"ItalianOverTheNetworkAtMost", "ITA", {kRight, kRight, kRight},
     choice(kNetwork, "OpenGL", kMedium), 0, 2},
    {"ItalianDownStaysOnTopOverTheNetwork", "ITA", {kRight, kRight, kDown, kDown, kUp},
     choice(kNetwork, "OpenGL", kMedium), 0, 2},
    {"ItalianFromTheNetworkBackToTwoPlayers", "ITA", {kRight, kRight, kLeft, kLeft, kLeft},
     choice(kTwo, "OpenGL", kMedium), 0, 4},
    {"EnglishFromTheNetworkBackToTheComputer", "ENG", {kRight, kRight, kLeft, kDown},
     choice(kComputer, "OpenGL", kMedium), 1, 3},
    {"EnglishOverTheNetworkKeepsTheSideAndLevel", "ENG",
     {kRight, kDown, kRight, kDown, kLeft, kUp, kUp, kRight},
     choice(kNetwork, "Direct-X", kEasy), 0, 4},
};

// The pieces the player should see for a lit choice and a framed row: the
// veil too unless against the computer.
std::vector<std::string> expectedPieces(const PlayChoice& lit, int framedRow)
{
    const char* modes[] = {"DueGiocatori", "ControComputer", "InRete"};
    const char* levels[] = {"Facile", "Medio", "Difficile"};
    std::vector<std::string> pieces = {
        std::string("Flickpit/Giocatori/Riga") + std::to_string(framedRow),
        std::string("Flickpit/Giocatori/") + modes[int(lit.mode)],
        lit.playerSide == "OpenGL" ? "Flickpit/Giocatori/OpenGL" : "Flickpit/Giocatori/DirectX",
        std::string("Flickpit/Giocatori/") + levels[int(lit.level)]};
    if (lit.mode != PlayChoice::Mode::kAgainstComputer)
        pieces.push_back("Flickpit/Giocatori/Velo");
    return pieces;
}

// The players screen's key line: against the computer at Easy, the tip to
// set the shot guide to Full; else the key of the options. It fits its box.
void expectPlayersKeyLine(const PlayChoice& lit, const std::string& language)
{
    const bool easyComputer =
        lit.mode == PlayChoice::Mode::kAgainstComputer && lit.level == PlayChoice::Level::kEasy;
    const std::string shown =
        Ogre::OverlayManager::getSingleton().getOverlayElement("Flickpit/Tasti/Testo")->getCaption();
    EXPECT_TRUE(Ogre::OverlayManager::getSingleton().getByName("Flickpit/Tasti")->isVisible());
    EXPECT_EQ(shown, MenuTexts::of(easyComputer ? MenuTexts::kShotGuideTip : MenuTexts::kStartKeys,
                                   language));
    HudLayoutCheck::expectKeyLineFits("players screen key line");
}

// The kept file's lines for a language and a choice.
std::string keptText(const std::string& language, const PlayChoice& c)
{
    const char* modes[] = {"two", "computer", "network"};
    const char* levels[] = {"easy", "medium", "hard"};
    return "language=" + language + "\nmode=" + modes[int(c.mode)] + "\nside=" + c.playerSide +
           "\nlevel=" + levels[int(c.level)] + "\n";
}
} // namespace

class StartScreensPlayersTest : public WindowedGameTest,
                          public ::testing::WithParamInterface<PlayersCase>
{
};

// The arrows move the frame and light the choices; Return confirms what is
// lit, keeps it in the player's folder with the language, and shows the
// instructions; over the network it leaves the players screen shown, with
// the network screen over it.
TEST_P(StartScreensPlayersTest, ArrowsLightAChoiceAndReturnConfirmsIt)
{
    const PlayersCase& c = GetParam();
    const bool english = std::string(c.language) == "ENG";
    if (english)
        input.tap(KeyCodes::kRight);
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(gamePhase, GamePhase::kPlayersScreen);
    const int clicksBefore = app.mSound->timesStarted("click.wav");
    for (int key : c.keys)
        input.tap(key);
    ASSERT_TRUE(renderFrames(3));
    saveScreenshot(std::string("start-players-") + c.name);

    EXPECT_EQ(shownPieces(), expectedPieces(c.lit, c.framedRow));
    expectPlayersKeyLine(c.lit, english ? "ENG" : "ITA");
    EXPECT_EQ(app.mSound->timesStarted("click.wav") - clicksBefore, c.clicks);
    EXPECT_EQ(describe(app.mPlayChoice), describe(PlayChoice())) << "set before it is confirmed";
    const std::string language = english ? "ENG" : "ITA";
    EXPECT_EQ(fileText(KeptChoices::kFileName), "language=" + language + "\n")
        << "the language is kept once confirmed";

    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(describe(app.mPlayChoice), describe(c.lit));
    EXPECT_EQ(fileText(KeptChoices::kFileName), keptText(language, c.lit));
    EXPECT_EQ(app.mSound->timesStarted("click.wav") - clicksBefore, c.clicks);
    if (c.lit.mode == PlayChoice::Mode::kNetwork)
    {
        // The players screen stays as it was, under the network screen.
        EXPECT_EQ(gamePhase, GamePhase::kNetworkScreen);
        EXPECT_EQ(visibleMenus(), std::vector<std::string>{"Flickpit/Giocatori"});
        EXPECT_TRUE(Ogre::OverlayManager::getSingleton().getByName("Flickpit/Rete")->isVisible());
        saveScreenshot(std::string("start-players-") + c.name + "-network-screen");
        EXPECT_EQ(app.mStartOverlay,
                  Ogre::OverlayManager::getSingleton().getByName("Flickpit/Giocatori"));
        EXPECT_EQ(shownPieces(), expectedPieces(c.lit, c.framedRow));
        for (const char* t : {english ? "giocatoriEng.jpg" : "giocatoriIta.jpg",
                              english ? "sceltaEng.png" : "sceltaIta.png"})
            EXPECT_TRUE(textureLoaded(t)) << t;
        EXPECT_FALSE(app.mRendering->isSceneBuilt());
        return;
    }
    EXPECT_EQ(gamePhase, GamePhase::kInstructionsScreen);
    EXPECT_EQ(visibleMenus(),
              std::vector<std::string>{english ? "Flickpit/Menu5" : "Flickpit/Menu6"});
    EXPECT_EQ(Ogre::OverlayManager::getSingleton().getOverlayElement("Flickpit/Tasti/Testo")
                  ->getCaption(),
              MenuTexts::of(MenuTexts::kStartKeys, language))
        << "the tip stays on the players screen";
    saveScreenshot(std::string("start-players-") + c.name + "-instructions");

    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(gamePhase, GamePhase::kChooseFigure);
    EXPECT_EQ(describe(app.mPlayChoice), describe(c.lit));
}

INSTANTIATE_TEST_SUITE_P(Choices, StartScreensPlayersTest, ::testing::ValuesIn(kPlayersCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace
{
// A start.cfg in the player's folder before the game starts (or a folder
// in its place), and what the start screens then light and keep.
struct KeptCase
{
    const char* name;
    const char* file; // nullptr: a folder named start.cfg
    const char* litLanguage;
    PlayChoice lit;
    const char* keptAfter; // the file after Return on both screens; nullptr: still a folder
};

std::ostream& operator<<(std::ostream& os, const KeptCase& c)
{
    return os << c.name;
}

const KeptCase kKeptCases[] = {
    {"EnglishAgainstTheComputerOnDirectXHard",
     "language=ENG\nmode=computer\nside=Direct-X\nlevel=hard\n", "ENG",
     choice(kComputer, "Direct-X", kHard),
     "language=ENG\nmode=computer\nside=Direct-X\nlevel=hard\n"},
    {"ItalianAgainstTheComputerOnOpenGLEasy",
     "mode=computer\nlevel=easy\nside=OpenGL\nlanguage=ITA\n", "ITA",
     choice(kComputer, "OpenGL", kEasy),
     "mode=computer\nlevel=easy\nside=OpenGL\nlanguage=ITA\n"},
    {"TwoPlayersKeepTheSideAndLevelForLater",
     "language=ENG\nmode=two\nside=Direct-X\nlevel=easy\n", "ENG",
     choice(kTwo, "Direct-X", kEasy), "language=ENG\nmode=two\nside=Direct-X\nlevel=easy\n"},
    {"DamagedLinesReadAsTheFirstStart",
     "language=FRA\nmode = computer!\nside=directx\nlevel=\n\x01\x02garbage\n# mode=computer\n",
     "ITA", choice(kTwo, "OpenGL", kMedium),
     "language=ITA\nmode=two\nside=OpenGL\nlevel=medium\n"},
    {"AFolderInItsPlace", nullptr, "ITA", choice(kTwo, "OpenGL", kMedium), nullptr},
    {"EnglishOverTheNetwork", "language=ENG\nmode=network\nside=Direct-X\nlevel=easy\n", "ENG",
     choice(kNetwork, "Direct-X", kEasy),
     "language=ENG\nmode=network\nside=Direct-X\nlevel=easy\n"},
};
} // namespace

class StartScreensKeptChoicesTest : public WindowedGameTest,
                                    public ::testing::WithParamInterface<KeptCase>
{
protected:
    std::string runFolder() const override
    {
        const std::string folder = WindowedGameTest::runFolder();
        const std::filesystem::path kept = std::filesystem::path(folder) / KeptChoices::kFileName;
        if (GetParam().file)
            std::ofstream(kept) << GetParam().file;
        else
            std::filesystem::create_directory(kept);
        return folder;
    }
};

// The choices made last are lit at the next start; Return on both screens
// confirms them as they were (over the network, the players screen stays
// under the network screen). A file that cannot be kept is told, and the
// game goes on.
TEST_P(StartScreensKeptChoicesTest, TheChoicesMadeLastAreLit)
{
    const KeptCase& c = GetParam();
    ASSERT_TRUE(renderFrames(3));
    const bool english = std::string(c.litLanguage) == "ENG";
    EXPECT_EQ(visibleMenus(),
              std::vector<std::string>{english ? "Flickpit/Menu" : "Flickpit/Menu4"});
    EXPECT_EQ(app.mLanguage, c.litLanguage);
    saveScreenshot(std::string("start-kept-") + c.name + "-language");

    ::testing::internal::CaptureStderr();
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(3));
    ASSERT_EQ(gamePhase, GamePhase::kPlayersScreen);
    EXPECT_EQ(shownPieces(), expectedPieces(c.lit, 0));
    expectPlayersKeyLine(c.lit, c.litLanguage);
    saveScreenshot(std::string("start-kept-") + c.name + "-players");

    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(2));
    const std::string stderrText = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(gamePhase, c.lit.mode == kNetwork ? GamePhase::kNetworkScreen
                                                : GamePhase::kInstructionsScreen);
    EXPECT_EQ(describe(app.mPlayChoice), describe(c.lit));
    EXPECT_EQ(app.mSound->timesStarted("click.wav"), 0);
    if (c.keptAfter)
    {
        EXPECT_EQ(fileText(KeptChoices::kFileName), c.keptAfter);
        EXPECT_EQ(stderrText, "");
    }
    else
    {
        EXPECT_TRUE(std::filesystem::is_directory(KeptChoices::kFileName));
        const std::string line = "Start screens: \"" +
                                 std::filesystem::absolute(KeptChoices::kFileName).string() +
                                 "\" cannot be written (a folder is in its place); the choices "
                                 "made are not kept for the next game.\n";
        EXPECT_EQ(stderrText, line + line) << "once for the language, once for who plays";
    }
    // Nothing else is left in the folder.
    for (const auto& entry : std::filesystem::directory_iterator("."))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
            << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Files, StartScreensKeptChoicesTest, ::testing::ValuesIn(kKeptCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A language and a window size.
class StartScreensPicturesTest
    : public WindowedGameTest,
      public ::testing::WithParamInterface<std::pair<std::string, std::string>>
{
protected:
    void SetUp() override
    {
        mVideoMode = GetParam().second;
        WindowedGameTest::SetUp();
    }
};

namespace
{
// Every shown piece of the players screen lies inside the window with the
// shape it has in the 1024 x 768 picture.
void expectPlayersScreenFits(const std::string& stage)
{
    SCOPED_TRACE(stage);
    const OverlayRect window = OverlayRect::viewport();
    const OverlayRect background = OverlayRect::of("Flickpit/Giocatori/Sfondo");
    EXPECT_TRUE(background.contains(window) && window.contains(background)) << background;
    const float scaleX = window.right / 1024.0f;
    const float scaleY = window.bottom / 768.0f;
    EXPECT_NEAR(scaleX, scaleY, 0.01f) << "the picture is stretched";
    struct Piece
    {
        const char* name;
        float width, height; // in the picture
    };
    const Piece kPieces[] = {{"Riga", 864, 118},         {"DueGiocatori", 264, 72},
                             {"ControComputer", 264, 72}, {"InRete", 264, 72},
                             {"OpenGL", 400, 72},         {"DirectX", 400, 72},
                             {"Facile", 264, 72},         {"Medio", 264, 72},
                             {"Difficile", 264, 72},      {"Velo", 864, 246}};
    for (const std::string& name : shownPieces())
        for (const Piece& p : kPieces)
            if (name.find(std::string("/") + p.name) != std::string::npos)
            {
                const OverlayRect r = OverlayRect::of(name);
                EXPECT_TRUE(window.contains(r)) << r;
                EXPECT_NEAR(r.right - r.left, p.width * scaleX, 1.0f) << r;
                EXPECT_NEAR(r.bottom - r.top, p.height * scaleY, 1.0f) << r;
            }
}
} // namespace

// The screens as the player sees them, in each language and window size:
// a screenshot of each stage.
TEST_P(StartScreensPicturesTest, EveryScreen)
{
    const bool english = GetParam().first == "ENG";
    const std::string suffix = std::string(english ? "english" : "italiano") +
                               (mVideoMode.empty() ? "" : "-800x600");
    if (!mVideoMode.empty())
    {
        ASSERT_EQ(app.mWindow->getWidth(), 800u);
    }
    if (english)
        input.tap(KeyCodes::kRight);
    ASSERT_TRUE(renderFrames(3));
    EXPECT_EQ(visibleMenus(),
              std::vector<std::string>{english ? "Flickpit/Menu" : "Flickpit/Menu4"});
    saveScreenshot("start-language-" + suffix);

    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(3));
    EXPECT_EQ(visibleMenus(), std::vector<std::string>{"Flickpit/Giocatori"});
    expectPlayersScreenFits("two players");
    saveScreenshot("start-players-" + suffix);

    input.tap(KeyCodes::kRight);
    input.tap(KeyCodes::kRight);
    ASSERT_TRUE(renderFrames(3));
    expectPlayersScreenFits("over the network");
    saveScreenshot("start-players-network-" + suffix);

    for (int key : {KeyCodes::kLeft, KeyCodes::kDown, KeyCodes::kRight, KeyCodes::kDown})
        input.tap(key);
    ASSERT_TRUE(renderFrames(3));
    expectPlayersScreenFits("against the computer");
    saveScreenshot("start-players-computer-" + suffix);

    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(3));
    EXPECT_EQ(visibleMenus(),
              std::vector<std::string>{english ? "Flickpit/Menu5" : "Flickpit/Menu6"});
    saveScreenshot("start-instructions-" + suffix);
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndSizes, StartScreensPicturesTest,
                         ::testing::Values(std::make_pair("ITA", ""), std::make_pair("ENG", ""),
                                           std::make_pair("ITA", "800 x 600"),
                                           std::make_pair("ENG", "800 x 600")),
                         [](const auto& info) {
                             return info.param.first +
                                    (info.param.second.empty() ? "" : "Small");
                         });

using QuestionButtonsTest = WindowedGameTest;

TEST_F(QuestionButtonsTest, ExistHiddenWithTheirCaptionsAndPlaces)
{
    // Drawn places in the 1024 x 768 window, in pixels, under the
    // referee's box.
    struct Expected
    {
        CEGUI::Window* window;
        const char* name;
        float left, top, width, height;
        const char* caption;
    };
    const Expected buttons[] = {
        {app.mYesButton, "SI", 384.0f, 169.0f, 154.0f, 23.0f, "Si"},
        {app.mNoButton, "NO", 551.0f, 169.0f, 154.0f, 23.0f, "No"},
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
        const CEGUI::Rectf drawn = b.window->getUnclippedOuterRect().get();
        EXPECT_NEAR(drawn.left(), b.left, 0.5f);
        EXPECT_NEAR(drawn.top(), b.top, 0.5f);
        EXPECT_NEAR(drawn.getWidth(), b.width, 0.5f);
        EXPECT_NEAR(drawn.getHeight(), b.height, 0.5f);
    }
}

namespace
{
// A point of the start screens' 1024 x 768 pictures (the texture maker's
// places), as fractions of the test's 1024 x 768 window.
Ogre::Vector2 inPicture(float x, float y)
{
    return {x / 1024.0f, y / 768.0f};
}

// The language tiles, and the players screen's tiles: rows at 244, 372
// and 500, each tile 38 below its row's top and 72 high; three tiles 264
// wide at 100, 380 and 660, or two 400 wide at 100 and 524.
const Ogre::Vector2 kItalianTile = inPicture(312, 365);
const Ogre::Vector2 kEnglishTile = inPicture(712, 365);
Ogre::Vector2 tile(int row, int k)
{
    const float top = 244 + 128 * row + 38 + 36;
    return row == 1 ? inPicture(100 + 424 * k + 200, top) : inPicture(100 + 280 * k + 132, top);
}
const Ogre::Vector2 kTwoPlayersTile = tile(0, 0);
const Ogre::Vector2 kComputerTile = tile(0, 1);
const Ogre::Vector2 kNetworkTile = tile(0, 2);
const Ogre::Vector2 kOpenGLTile = tile(1, 0);
const Ogre::Vector2 kDirectXTile = tile(1, 1);
const Ogre::Vector2 kEasyTile = tile(2, 0);
const Ogre::Vector2 kHardTile = tile(2, 2);
// Off every tile: the title, and the box's foot.
const Ogre::Vector2 kTitle = inPicture(512, 210);
const Ogre::Vector2 kBoxFoot = inPicture(512, 660);

// Clicks on the start screens, and where they lead: the phase, the
// language, the choice lit (on the players screen) or confirmed (after
// it), and the framed row.
struct ClickCase
{
    const char* name;
    std::vector<Ogre::Vector2> clicks;
    int phase;
    const char* language;
    PlayChoice choice;
    int framedRow;
};

std::ostream& operator<<(std::ostream& os, const ClickCase& c)
{
    return os << c.name;
}

const ClickCase kClickCases[] = {
    {"EnglishLitByAClick", {kEnglishTile}, GamePhase::kLanguageScreen, "ENG", PlayChoice(), 0},
    {"EnglishConfirmedByASecondClick", {kEnglishTile, kEnglishTile}, GamePhase::kPlayersScreen,
     "ENG", PlayChoice(), 0},
    {"TheLitItalianConfirmedByAClick", {kItalianTile}, GamePhase::kPlayersScreen, "ITA",
     PlayChoice(), 0},
    {"EnglishThenItalianLitAgain", {kEnglishTile, kItalianTile}, GamePhase::kLanguageScreen, "ITA",
     PlayChoice(), 0},
    {"ClicksOffTheTilesDoNothing", {kTitle, kBoxFoot, inPicture(512, 365)},
     GamePhase::kLanguageScreen, "ITA", PlayChoice(), 0},
    {"TwoPlayersConfirmedByAClickOnTheLitTile", {kItalianTile, kTwoPlayersTile},
     GamePhase::kInstructionsScreen, "ITA", PlayChoice(), 0},
    {"AgainstTheComputerLitByAClick", {kItalianTile, kComputerTile}, GamePhase::kPlayersScreen,
     "ITA", choice(kComputer, "OpenGL", kMedium), 0},
    {"DirectXHardByClicks",
     {kEnglishTile, kEnglishTile, kComputerTile, kDirectXTile, kHardTile},
     GamePhase::kPlayersScreen, "ENG", choice(kComputer, "Direct-X", kHard), 2},
    {"DirectXHardConfirmedByAClickOnTheLitLevel",
     {kEnglishTile, kEnglishTile, kComputerTile, kDirectXTile, kHardTile, kHardTile},
     GamePhase::kInstructionsScreen, "ENG", choice(kComputer, "Direct-X", kHard), 2},
    {"AClickOnALitTileOfAnotherRowFramesIt",
     {kItalianTile, kComputerTile, kEasyTile, kOpenGLTile}, GamePhase::kPlayersScreen, "ITA",
     choice(kComputer, "OpenGL", kEasy), 1},
    {"TheVeiledRowsTakeNoClicks", {kItalianTile, kDirectXTile, kHardTile, kTitle, kBoxFoot},
     GamePhase::kPlayersScreen, "ITA", PlayChoice(), 0},
    {"BackToTwoPlayersKeepsTheSide",
     {kItalianTile, kComputerTile, kDirectXTile, kTwoPlayersTile, kTwoPlayersTile},
     GamePhase::kInstructionsScreen, "ITA", choice(kTwo, "Direct-X", kMedium), 0},
    {"OverTheNetworkConfirmedByAClick", {kItalianTile, kNetworkTile, kNetworkTile},
     GamePhase::kNetworkScreen, "ITA", choice(kNetwork, "OpenGL", kMedium), 0},
    {"AClickOnTheInstructionsStartsTheMatch",
     {kEnglishTile, kEnglishTile, kTwoPlayersTile, inPicture(512, 400)},
     GamePhase::kChooseFigure, "ENG", PlayChoice(), 0},
};
} // namespace

class StartScreensClicksTest : public WindowedGameTest,
                               public ::testing::WithParamInterface<ClickCase>
{
};

// Every tile of the start screens is chosen with the pointer as with the
// keys: a click lights a tile (and frames its row), a click on the lit
// tile of the framed row confirms, a click on the instructions starts.
TEST_P(StartScreensClicksTest, ClicksChooseAndConfirm)
{
    const ClickCase& c = GetParam();
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(app.mWindow->getWidth(), 1024u);
    ASSERT_EQ(app.mWindow->getHeight(), 768u);
    for (const Ogre::Vector2& at : c.clicks)
    {
        clickAt(at);
        ASSERT_TRUE(renderFrames(2));
    }
    saveScreenshot(std::string("start-clicks-") + c.name);
    EXPECT_EQ(gamePhase, c.phase);
    EXPECT_EQ(app.mLanguage, c.language);
    if (c.phase == GamePhase::kLanguageScreen)
        EXPECT_EQ(visibleMenus(), std::vector<std::string>{std::string(c.language) == "ENG"
                                                               ? "Flickpit/Menu"
                                                               : "Flickpit/Menu4"});
    else if (c.phase == GamePhase::kPlayersScreen)
    {
        EXPECT_EQ(shownPieces(), expectedPieces(c.choice, c.framedRow));
        EXPECT_EQ(describe(app.mPlayChoice), describe(PlayChoice())) << "nothing confirmed yet";
    }
    else
        EXPECT_EQ(describe(app.mPlayChoice), describe(c.choice));
}

INSTANTIATE_TEST_SUITE_P(Tiles, StartScreensClicksTest, ::testing::ValuesIn(kClickCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace
{
// What is kept before the game starts, and the line the instructions then
// show of the match about to start.
struct InstructionsCase
{
    const char* name;
    const char* kept;
    const char* options;
    const char* line;
};

std::ostream& operator<<(std::ostream& os, const InstructionsCase& c)
{
    return os << c.name;
}

const InstructionsCase kInstructionsCases[] = {
    {"ItalianTwoPlayers", "language=ITA\nmode=two\n", "",
     "Due giocatori, un mouse: vince chi fa per primo 3 gol"},
    {"EnglishTwoPlayersFirstToOne", "language=ENG\nmode=two\n", "goals_to_win=1\n",
     "Two players, one mouse: the first to score 1 goal wins"},
    {"EnglishAgainstTheComputerOnDirectXHard",
     "language=ENG\nmode=computer\nside=Direct-X\nlevel=hard\n", "goals_to_win=5\n",
     "You play Direct-X against the computer (Hard): the first to score 5 goals wins"},
    {"ItalianAgainstTheComputerOnOpenGLEasy",
     "language=ITA\nmode=computer\nside=OpenGL\nlevel=easy\n", "goals_to_win=2\n",
     "Tu con OpenGL contro il computer (Facile): vince chi fa per primo 2 gol"},
    {"EnglishAgainstTheComputerMedium", "language=ENG\nmode=computer\n", "",
     "You play OpenGL against the computer (Medium): the first to score 3 goals wins"},
};
} // namespace

// The first and last columns of the window where the line of the match
// is drawn (its light yellow letters) between two rows of the window;
// {window width, -1} when none is.
std::pair<int, int> lineLettersAcross(unsigned top, unsigned bottom)
{
    const WindowPixels pixels = WindowPixels::now();
    const unsigned w = pixels.width, h = pixels.height;
    int first = int(w), last = -1;
    for (unsigned y = top; y < std::min(bottom, h); ++y)
        for (unsigned x = 0; x < w; ++x)
        {
            const unsigned char* p = pixels.at(x, y);
            if (p[0] > 200 && p[1] > 170 && p[2] > 80 && p[2] < 190)
            {
                first = std::min(first, int(x));
                last = std::max(last, int(x));
            }
        }
    return {first, last};
}

class StartScreensInstructionsTest : public WindowedGameTest,
                                     public ::testing::WithParamInterface<InstructionsCase>
{
protected:
    std::string runFolder() const override
    {
        const std::string folder = WindowedGameTest::runFolder();
        std::ofstream(folder + "/" + KeptChoices::kFileName) << GetParam().kept;
        if (*GetParam().options)
            std::ofstream(folder + "/options.cfg") << GetParam().options;
        return folder;
    }
};

// The instructions tell the match about to start: who plays (against the
// computer, the player's side and the computer's level) and the goals that
// win it, in the language chosen, inside the picture's box; a length
// changed in the options opened from there changes it.
TEST_P(StartScreensInstructionsTest, TellTheMatchAboutToStart)
{
    const InstructionsCase& c = GetParam();
    input.tap(KeyCodes::kReturn);
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(3));
    ASSERT_EQ(gamePhase, GamePhase::kInstructionsScreen);
    const bool english = app.mLanguage == "ENG";
    const std::string line = english ? "Flickpit/Menu5/Partita" : "Flickpit/Menu6/Partita";
    EXPECT_EQ(Ogre::OverlayManager::getSingleton().getOverlayElement(line)->getCaption(), c.line);
    // Its letters are drawn whole inside the box of the picture (60..964
    // across), between its rows (the last ends at 606) and its last line
    // (from 646 down).
    const auto [first, last] = lineLettersAcross(606, 646);
    EXPECT_GT(last - first, 200) << "the line is drawn";
    EXPECT_GE(first, 70);
    EXPECT_LE(last, 954);
    saveScreenshot(std::string("start-instructions-") + c.name);

    // The options from here: one more goal to win, the shot guide from
    // Guide to Off, and back.
    input.tap(KeyCodes::kO, 'o');
    for (int i = 0; i < OptionsScreen::kMatchLengthRow; ++i)
        input.tap(KeyCodes::kDown);
    input.tap(app.mOptions.goalsToWin() == 5 ? KeyCodes::kLeft : KeyCodes::kRight);
    input.tap(KeyCodes::kDown);
    input.tap(KeyCodes::kRight);
    ASSERT_TRUE(renderFrames(3));
    ASSERT_EQ(gamePhase, GamePhase::kOptionsScreen);
    const std::string guideValue =
        "Flickpit/Opzioni/Valore" + std::to_string(OptionsScreen::kShotGuideRow);
    EXPECT_EQ(Ogre::OverlayManager::getSingleton().getOverlayElement(guideValue)->getCaption(),
              "<  " + MenuTexts::of(MenuTexts::kShotGuideOff, app.mLanguage) + "  >");
    EXPECT_EQ(app.mOptions.shotGuide, Options::ShotGuide::kOff);
    EXPECT_EQ(Options::load(Options::kFileName).shotGuide, Options::ShotGuide::kOff)
        << "kept in the player's folder";
    HudLayoutCheck::expectOptionsFit("options over the instructions");
    saveScreenshot(std::string("start-instructions-") + c.name + "-options");
    input.tap(KeyCodes::kEscape);
    ASSERT_TRUE(renderFrames(3));
    ASSERT_EQ(gamePhase, GamePhase::kInstructionsScreen);
    const std::string goals = std::to_string(app.mOptions.goalsToWin());
    const std::string after = Ogre::OverlayManager::getSingleton().getOverlayElement(line)->getCaption();
    EXPECT_NE(after, c.line);
    EXPECT_NE(after.find(goals + (english ? " goal" : " gol")), std::string::npos) << after;
}

INSTANTIATE_TEST_SUITE_P(Matches, StartScreensInstructionsTest,
                         ::testing::ValuesIn(kInstructionsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --host goes straight to the network screen over the players screen,
// which lights "Over the network", and shows it again on the way back.
using StartScreensHostTest = WindowedGameTest;

TEST_F(StartScreensHostTest, TheHostsPlayersScreenLightsOverTheNetwork)
{
    app.mCommandLine.network = CommandLine::Network::kHost;
    app.mCommandLine.hostPort = std::uint16_t(40000 + getpid() % 20000);
    ASSERT_TRUE(renderFrames(2));
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(3));
    ASSERT_EQ(gamePhase, GamePhase::kNetworkScreen);
    EXPECT_EQ(shownPieces(), expectedPieces(choice(kNetwork, "OpenGL", kMedium), 0));
    saveScreenshot("start-host-network-screen");
    // Escape cancels the hosting, Escape again shows the players screen.
    input.tap(KeyCodes::kEscape);
    ASSERT_TRUE(renderFrames(2));
    input.tap(KeyCodes::kEscape);
    ASSERT_TRUE(renderFrames(3));
    ASSERT_EQ(gamePhase, GamePhase::kPlayersScreen);
    EXPECT_EQ(shownPieces(), expectedPieces(choice(kNetwork, "OpenGL", kMedium), 0));
    saveScreenshot("start-host-back-to-players");
}
