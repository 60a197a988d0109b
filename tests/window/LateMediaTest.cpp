// A media file first needed late in a match (a figure's picture on its
// card, the card itself, a score digit, the ceremony's banner, cup,
// fireworks and their spark, the debug overlay's frame statistics) missing from the installation: the game throws the engine's
// exception naming it, which main shows in the error dialog before ending
// with code 1 (tests/blackbox/media_missing.sh covers the files the start
// screens, the match scene and the aiming rig need). Each file runs in a
// process of its own, in a scratch copy of run/ and the media without it.
#include "app/Application.h"
#include "app/KeptChoices.h"
#include "app/Options.h"
#include "hud/Hud.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "motion/MotionDriver.h"
#include "platform/KeyCodes.h"
#include "platform/MessageBox.h"
#include "rules/Referee.h"
#include "sound/SoundManager.h"
#include "tests/support/WindowedGame.h"

#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <unistd.h>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// How the game comes to need the file.
enum class Need
{
    Card,     // the card of the figure with this picture
    Score,    // the score shows this digit
    Ceremony, // the end of the match
    Overlay,  // the overlay of this name is shown
};

struct LateFile
{
    std::string file;   // under media/
    Need need;
    std::string detail; // the skin material, the digit, the home side's goals
    std::string named;  // what the error must name
};

// The figures' pictures, by the initials in their file names.
const char* const kSkins[] = {"BruAsc", "CirDem", "DarLom", "EliSan", "EnzPel", "EttCal",
                              "FauDir", "FelMan", "GiaCas", "LeoPir", "LivZam", "NelGar",
                              "NicBel", "OreBon", "PaoVen", "PinTre", "RocFit", "SanOre",
                              "SerDel", "SilCar", "TonDis", "TulFer"};

std::vector<LateFile> lateFiles()
{
    std::vector<LateFile> files;
    for (const char* skin : kSkins)
        files.push_back({std::string("textures/skin_") + skin + ".png", Need::Card,
                         std::string("Flickpit/Skin") + skin,
                         std::string("skin_") + skin + ".png"});
    files.push_back({"textures/nuovoMod.jpg", Need::Card, "Flickpit/SkinPaoVen", "nuovoMod.jpg"});
    // The frame statistics of the debug overlay (key F).
    files.push_back({"textures/statistiche.png", Need::Overlay, "Core/DebugOverlay",
                     "statistiche.png"});
    for (const char* digit : {"1", "2", "3"})
        files.push_back({std::string("textures/punteggio") + digit + ".png", Need::Score, digit,
                         std::string("punteggio") + digit + ".png"});
    // The ceremony, with the home side's goals: 3 shows its banner, 0 the
    // away side's.
    files.push_back({"textures/final1.png", Need::Ceremony, "3", "final1.png"});
    files.push_back({"textures/final2.png", Need::Ceremony, "0", "final2.png"});
    files.push_back({"textures/coppa.png", Need::Ceremony, "0", "coppa.png"});
    files.push_back({"textures/scintilla.png", Need::Ceremony, "0", "scintilla.png"});
    files.push_back({"particles/Flickpit.particle", Need::Ceremony, "0", "Flickpit/erruption"});
    return files;
}

void PrintTo(const LateFile& f, std::ostream* os)
{
    *os << f.file;
}

std::string caseName(const ::testing::TestParamInfo<LateFile>& info)
{
    std::string name = fs::path(info.param.file).stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}
} // namespace

// The game set up in a scratch copy of run/ (with its sounds) and the media,
// one file left out.
class ScratchCopyTest : public WindowedGameTest
{
protected:
    void setUpWithout(const fs::path& removed)
    {
        mScratch = fs::temp_directory_path() /
                   ("flickpit-missing-file-" + std::to_string(::getpid()));
        fs::remove_all(mScratch);
        fs::create_directories(mScratch);
        const fs::path source(FLICKPIT_SOURCE_DIR);
        fs::copy(source / "run", mScratch / "run", fs::copy_options::recursive);
        // What a game played in the checkout left there (its logs, the
        // kept choices and options) is no part of a first start.
        for (const fs::directory_entry& left : fs::directory_iterator(mScratch / "run"))
        {
            const fs::path& file = left.path();
            if (file.extension() == ".log" || file.filename() == KeptChoices::kFileName ||
                file.filename() == Options::kFileName)
                fs::remove(file);
        }
        fs::copy(source / "media", mScratch / "media", fs::copy_options::recursive);
        ASSERT_TRUE(fs::remove(mScratch / removed)) << removed;
        WindowedGameTest::SetUp();
    }
    void TearDown() override
    {
        WindowedGameTest::TearDown();
        fs::remove_all(mScratch);
    }
    std::string runFolder() const override { return (mScratch / "run").string(); }

    fs::path mScratch;
};

class LateMediaTest : public ScratchCopyTest, public ::testing::WithParamInterface<LateFile>
{
protected:
    void SetUp() override { setUpWithout(fs::path("media") / GetParam().file); }

    // Brings up what needs the file, as the match would.
    void needTheFile(const LateFile& f)
    {
        switch (f.need)
        {
        case Need::Card:
            app.mHud->showFigureInfo("OpenGL", "Test", f.detail, "test")->show();
            break;
        case Need::Score:
            app.mHud->updateScore(std::stoi(f.detail), 0)->show();
            break;
        case Need::Ceremony:
            app.mReferee->mScoreOpenGL = std::stoi(f.detail);
            gamePhase = GamePhase::kCeremony;
            app.mMotion->startCeremony();
            break;
        case Need::Overlay:
            Ogre::OverlayManager::getSingleton().getByName(f.detail)->show();
            break;
        }
    }
};

TEST_P(LateMediaTest, AMissingFileEndsTheGameWithAnErrorNamingIt)
{
    const LateFile& f = GetParam();
    enterMatch("ENG");
    ASSERT_TRUE(renderFrames(3)) << "the match did not start without " << f.file;
    try
    {
        needTheFile(f);
        renderFrames(5);
        FAIL() << "the game went on without " << f.file;
    }
    catch (Ogre::Exception& e)
    {
        EXPECT_NE(e.getFullDescription().find(f.named), std::string::npos)
            << e.getFullDescription();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, LateMediaTest, ::testing::ValuesIn(lateFiles()), caseName);

namespace
{
struct MissingSound
{
    std::string file;     // in run/suoni/
    std::string language; // the anthem that plays is the language's
};

void PrintTo(const MissingSound& s, std::ostream* os)
{
    *os << s.file;
}

std::string soundCaseName(const ::testing::TestParamInfo<MissingSound>& info)
{
    return fs::path(info.param.file).stem().string();
}

const MissingSound kMissingSounds[] = {
    {"click.wav", "ENG"},     {"engAnthem.mid", "ENG"}, {"itaAnthem.mid", "ITA"},
    {"kickoff.mp3", "ENG"},   {"atmosphere.mp3", "ENG"}, {"goal.mp3", "ENG"},
    {"champions.mp3", "ENG"},
};
} // namespace

// A sound file missing from run/suoni/: its sound is left out, one "FMOD
// errors:" box names it, and the match goes on to its end. Every case plays
// the same way: the language screen and the instructions, the match, a
// goal's cry, the ceremony.
class MissingSoundTest : public ScratchCopyTest,
                         public ::testing::WithParamInterface<MissingSound>
{
protected:
    void SetUp() override
    {
        MessageBox::setHandler([this](const std::string& caption, const std::string& text) {
            boxes.emplace_back(caption, text);
        });
        setUpWithout(fs::path("run") / "suoni" / GetParam().file);
    }
    void TearDown() override
    {
        ScratchCopyTest::TearDown();
        MessageBox::setHandler(nullptr);
    }

    std::vector<std::pair<std::string, std::string>> boxes; // caption, text
};

TEST_P(MissingSoundTest, TheBoxSaysSoAndTheMatchGoesOnToItsEnd)
{
    const MissingSound& s = GetParam();
    if (s.language == "ENG")
        input.tap(KeyCodes::kRight); // the click
    ASSERT_TRUE(renderFrames(2));
    input.tap(KeyCodes::kReturn); // the anthem
    ASSERT_TRUE(renderFrames(2));
    input.tap(KeyCodes::kReturn); // two players
    ASSERT_TRUE(renderFrames(2));
    input.tap(KeyCodes::kReturn); // the whistle and the crowd
    ASSERT_TRUE(renderFrames(3));
    ASSERT_EQ(gamePhase, GamePhase::kChooseFigure);
    app.mSound->playGoal();
    ASSERT_TRUE(renderFrames(3));
    // The end of the match, as the motion driver brings it after the third
    // goal.
    app.mReferee->mScoreOpenGL = Referee::kWinningGoals;
    gamePhase = GamePhase::kCeremony;
    app.mMotion->startCeremony();
    ASSERT_TRUE(renderFrames(10));
    EXPECT_EQ(gamePhase, GamePhase::kCeremony);
    saveScreenshot("missing-sound-" + fs::path(s.file).stem().string());

    ASSERT_EQ(boxes.size(), 1u) << "one box for the missing " << s.file;
    EXPECT_EQ(boxes[0].first, "FMOD errors:");
    EXPECT_NE(boxes[0].second.find("/suoni/" + s.file), std::string::npos) << boxes[0].second;
}

INSTANTIATE_TEST_SUITE_P(Files, MissingSoundTest, ::testing::ValuesIn(kMissingSounds),
                         soundCaseName);
