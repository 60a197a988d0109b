// A media file first needed late in a match (a figure's picture on its
// card, the card itself, a score digit, the ceremony's banner, cup,
// fireworks and their spark, the debug overlay's frame statistics) missing from the installation: the game throws the engine's
// exception naming it, which main shows in the error dialog before ending
// with code 1 (tests/blackbox/media_missing.sh covers the files the start
// screens, the match scene and the aiming rig need). Each file runs in a
// process of its own, in a scratch copy of run/ and the media without it.
#include "app/Application.h"
#include "hud/Hud.h"
#include "motion/MotionDriver.h"
#include "rules/Referee.h"
#include "tests/support/WindowedGame.h"

#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <unistd.h>
#include <string>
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

class LateMediaTest : public WindowedGameTest, public ::testing::WithParamInterface<LateFile>
{
protected:
    void SetUp() override
    {
        mScratch = fs::temp_directory_path() /
                   ("flickpit-late-media-" + std::to_string(::getpid()));
        fs::remove_all(mScratch);
        const fs::path run = fs::path(FLICKPIT_SOURCE_DIR) / "run";
        fs::create_directories(mScratch / "run");
        for (const char* f : {"ogre.cfg", "plugins.cfg", "resources.cfg"})
            fs::copy_file(run / f, mScratch / "run" / f);
        fs::create_directory_symlink(run / "suoni", mScratch / "run" / "suoni");
        fs::copy(fs::path(FLICKPIT_SOURCE_DIR) / "media", mScratch / "media",
                 fs::copy_options::recursive);
        ASSERT_TRUE(fs::remove(mScratch / "media" / GetParam().file)) << GetParam().file;
        WindowedGameTest::SetUp();
    }
    void TearDown() override
    {
        WindowedGameTest::TearDown();
        fs::remove_all(mScratch);
    }
    std::string runFolder() const override { return (mScratch / "run").string(); }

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
            app.mMotion->startCeremony();
            break;
        case Need::Overlay:
            Ogre::OverlayManager::getSingleton().getByName(f.detail)->show();
            break;
        }
    }

    fs::path mScratch;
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
