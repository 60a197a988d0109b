// The options as the player's folder keeps them: what a file says is read
// back, and what is missing or damaged keeps its first-start value.

#include "app/Options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
// Every call in one process returns the same path, in a folder named with the process id under the
// system temp directory. The folder is created but not the file, so each test overwrites the file
// the previous one left.
std::string scratchFile()
{
    const auto dir = std::filesystem::temp_directory_path() /
                     ("flickpit-options-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return (dir / "options.cfg").string();
}

// The unnamed ofstream is flushed and closed at the end of its full expression, so the whole text
// is on disk before Options::load opens the path.
Options loaded(const std::string& text)
{
    const std::string path = scratchFile();
    std::ofstream(path) << text;
    return Options::load(path);
}
} // namespace

TEST(OptionsTest, TheFirstStartIsTodaysAimFullVolumesAndFirstToThree)
{
    // A path that cannot exist, so load has nothing to read and must return exactly a
    // default-constructed Options.
    const Options o = Options::load("/nonexistent/options.cfg");
    EXPECT_TRUE(o == Options());
    EXPECT_FLOAT_EQ(o.turnPerWidth(), 40.0f);
    EXPECT_EQ(o.goalsToWin(), 3);
    // The gains seen across these tests are volume 10 → 1.0 and volume 7 → 0.7.
    EXPECT_FLOAT_EQ(o.musicGain(), 1.0f);
    EXPECT_FLOAT_EQ(o.effectsGain(), 1.0f);
    EXPECT_EQ(o.shotGuide, Options::ShotGuide::kGuide);
}

TEST(OptionsTest, WhatIsSavedIsLoadedBack)
{
    Options o;
    o.aimSpeed = 2;
    o.aimFollowsMouse = true;
    o.musicVolume = 0;
    o.effectsVolume = 7;
    o.matchLength = 3;
    const std::string path = scratchFile();
    ASSERT_TRUE(o.save(path));
    const Options back = Options::load(path);
    EXPECT_TRUE(back == o);
    // The negative turn comes from aimFollowsMouse being saved and read back together with
    // aimSpeed 2.
    EXPECT_FLOAT_EQ(back.turnPerWidth(), -180.0f) << "the figure turns the mouse's way";
    // With matchLength 3 the match is first to five, where the default gives three.
    EXPECT_EQ(back.goalsToWin(), 5);
    EXPECT_FLOAT_EQ(back.effectsGain(), 0.7f);
}

// Each damaged value falls back alone; the others are still read.
TEST(OptionsTest, ADamagedValueKeepsItsFirstStartValue)
{
    struct Case
    {
        const char* line;
        int aimSpeed, musicVolume, effectsVolume, goals;
    };
    // The good lines give aimSpeed 1 for "fast", music 5 and goals 3; effects is absent and stays
    // 10. The damaged line comes after the good one for its key, so a rejected value restores the
    // default rather than the earlier value. For example, music_volume=5 then music_volume=11
    // reads as 10, not 5. Only goals_to_win=1 is accepted, and it replaces the 3.
    const Case cases[] = {
        {"aim_speed=warp", 0, 5, 10, 3},     {"music_volume=11", 1, 10, 10, 3},
        {"music_volume=-1", 1, 10, 10, 3},   {"music_volume=5x", 1, 10, 10, 3},
        {"effects_volume=", 1, 5, 10, 3},    {"goals_to_win=4", 1, 5, 10, 3},
        {"goals_to_win=99999", 1, 5, 10, 3}, {"goals_to_win=1", 1, 5, 10, 1},
    };
    for (const Case& c : cases)
    {
        // A good file with one line replaced by the damaged one.
        std::string text = "aim_speed=fast\nmusic_volume=5\ngoals_to_win=3\n";
        text += c.line;
        text += "\n";
        const Options o = loaded(text);
        EXPECT_EQ(o.aimSpeed, c.aimSpeed) << c.line;
        EXPECT_EQ(o.musicVolume, c.musicVolume) << c.line;
        EXPECT_EQ(o.effectsVolume, c.effectsVolume) << c.line;
        EXPECT_EQ(o.goalsToWin(), c.goals) << c.line;
    }
}

// Every level of the shot guide is kept and read back, beside the other
// options; a missing or damaged value keeps Guide.
TEST(OptionsTest, TheShotGuideIsKeptAndADamagedOneIsGuide)
{
    using Guide = Options::ShotGuide;
    // matchLength 0 is saved alongside each level, so the full equality also checks that the other
    // options survive the round trip.
    for (const Guide level : {Guide::kFull, Guide::kGuide, Guide::kOff})
    {
        Options o;
        o.shotGuide = level;
        o.matchLength = 0;
        const std::string path = scratchFile();
        ASSERT_TRUE(o.save(path));
        const Options back = Options::load(path);
        EXPECT_EQ(back.shotGuide, level) << int(level);
        EXPECT_TRUE(back == o) << int(level);
    }

    struct Case
    {
        const char* lines;
        Guide level;
    };
    // Only the exact lowercase words are recognised, and spaces around the key and the value are
    // trimmed. Capitals, a suffix, a number, a missing '=' or a later bad value all fall back to
    // Guide, even after a good line.
    const Case cases[] = {
        {"shot_guide=full\n", Guide::kFull},
        {"shot_guide=off\n", Guide::kOff},
        {"shot_guide = off \n", Guide::kOff},
        {"shot_guide=guide\n", Guide::kGuide},
        {"", Guide::kGuide},
        {"shot_guide=\n", Guide::kGuide},
        {"shot_guide=Full\n", Guide::kGuide},
        {"shot_guide=fullx\n", Guide::kGuide},
        {"shot_guide=2\n", Guide::kGuide},
        {"shot_guide\n", Guide::kGuide},
        {"shot_guide=off\nshot_guide=nothing\n", Guide::kGuide},
        {"shot_guide=off\xff\xfe\n", Guide::kGuide},
    };
    for (const Case& c : cases)
    {
        // The goals line comes first, so a bad shot_guide line must not stop the rest of the file
        // from being read.
        const Options o = loaded(std::string("goals_to_win=1\n") + c.lines);
        EXPECT_EQ(o.shotGuide, c.level) << c.lines;
        EXPECT_EQ(o.goalsToWin(), 1) << c.lines << ": the other options are still read";
    }
}
