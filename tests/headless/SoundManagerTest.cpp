#include "platform/SoundSystem.h"
#include "sound/SoundManager.h"
#include "tests/support/SoundTest.h"
#include "tests/support/SoundTestMedia.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

namespace
{
const char* const kCaption = "FMOD errors:";
}

class SoundManagerTest : public SoundTest
{
protected:
    void start()
    {
        sound = std::make_unique<SoundManager>();
        ASSERT_NE(sound->mSystem, nullptr);
    }
    int loaded() { return sound->mSystem->loadedSoundCount(); }
    int playing() { return sound->mSystem->playingChannelCount(); }
    bool isPlaying(Sound* s) { return sound->mSystem->isPlaying(s); }

    std::unique_ptr<SoundManager> sound;
};

TEST_F(SoundManagerTest, MusicStreamsLoopUntilReleased)
{
    writeAllSounds(0.2);
    start();
    struct Case
    {
        const char* name;
        void (SoundManager::*play)();
        Sound* SoundManager::*slot;
    };
    for (const Case& c : {Case{"atmosphere", &SoundManager::playAtmosphere, &SoundManager::mAtmosphere},
                          Case{"champions", &SoundManager::playChampions, &SoundManager::mChampions},
                          Case{"anthem", &SoundManager::playItalianAnthem, &SoundManager::mAnthem}})
    {
        SCOPED_TRACE(c.name);
        ((*sound).*c.play)();
        Sound* stream = (*sound).*c.slot;
        ASSERT_NE(stream, nullptr);
        // Three times the length of the file, and still going.
        sleepMs(600);
        EXPECT_TRUE(isPlaying(stream));
    }
    EXPECT_EQ(loaded(), 3);

    sound->releaseAnthem();
    sound->releaseAtmosphere();
    EXPECT_EQ(sound->mAnthem, nullptr);
    EXPECT_EQ(sound->mAtmosphere, nullptr);
    EXPECT_EQ(loaded(), 1);  // the ceremony music, which nothing stops
    EXPECT_TRUE(isPlaying(sound->mChampions));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SoundManagerTest, TwoWhistlesTogetherBothPlayToTheEnd)
{
    writeAllSounds(1.0);
    start();
    sound->playKickOff();
    Sound* first = sound->mEffect;
    sound->playKickOff();
    Sound* second = sound->mEffect;
    EXPECT_NE(first, second);
    EXPECT_EQ(playing(), 2);
    EXPECT_TRUE(sound->mKickOffLoaded);

    // Well into the whistles, the replaced first one has not been cut off.
    sleepMs(300);
    EXPECT_EQ(playing(), 2);

    // Once both have ended, only the sample held in the slot is left.
    EXPECT_TRUE(waitFor([&] { return playing() == 0; }, 5000));
    EXPECT_TRUE(waitFor([&] { return loaded() == 1; }, 1000));
    EXPECT_EQ(sound->mEffect, second);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SoundManagerTest, TheWhistleAfterAGoalReleasesTheGoalSampleFirst)
{
    writeAllSounds(0.4);
    SoundTestMedia::writeTone(soundPath("goal.mp3"), 5.0);
    start();
    sound->playGoal();
    EXPECT_TRUE(sound->mGoalLoaded);
    Sound* goal = sound->mEffect;
    ASSERT_TRUE(isPlaying(goal));

    // The first whistle of the decision: the goal cry stops and is freed.
    sound->playKickOff();
    EXPECT_FALSE(sound->mGoalLoaded);
    EXPECT_TRUE(sound->mKickOffLoaded);
    EXPECT_EQ(loaded(), 1);
    EXPECT_EQ(playing(), 1);

    // The second whistle releases nothing: both whistles sound.
    sound->playKickOff();
    EXPECT_EQ(loaded(), 2);
    EXPECT_EQ(playing(), 2);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SoundManagerTest, ReplacedSamplesAreFreedOnceTheyHavePlayed)
{
    writeAllSounds(1.0);
    start();
    // The language moves back and forth, then the match begins.
    sound->playClick();
    sound->playClick();
    sound->playClick();
    sound->playKickOff();
    EXPECT_EQ(playing(), 4);
    EXPECT_EQ(loaded(), 4);
    // The held whistle may still be ringing for a moment after the clicks
    // have gone; once everything is quiet only that one is loaded.
    EXPECT_TRUE(waitFor([&] { return playing() == 0 && loaded() == 1; }, 5000))
        << playing() << " playing, " << loaded() << " loaded";

    // A goal and its whistles later, still only the held sample.
    sound->playGoal();
    sound->playKickOff();
    sound->playKickOff();
    EXPECT_TRUE(waitFor([&] { return loaded() == 1; }, 5000));
    EXPECT_TRUE(boxes.empty());
}

// A goal cry whose file is missing, a folder or noise: one box names the
// file and says why in both languages; the cry is left out as often as the
// match asks for it, without another box; the whistle that follows, which
// lets go of the goal sample that was never made, sounds without a box.
TEST_F(SoundManagerTest, ABadFileIsNamedInOneBoxAndPlayGoesOn)
{
    struct Case
    {
        const char* damage;
        void (*make)(const std::string& path);
        SoundResult why;
    };
    const Case cases[] = {
        {"missing", [](const std::string& path) { std::filesystem::remove(path); },
         SoundResult::FileNotFound},
        {"a folder",
         [](const std::string& path) {
             std::filesystem::remove(path);
             std::filesystem::create_directory(path);
         },
         SoundResult::FileBad},
        {"noise", [](const std::string& path) { std::ofstream(path) << "not a sound at all"; },
         SoundResult::Format},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.damage);
        std::filesystem::remove_all(soundPath("goal.mp3"));
        writeAllSounds(0.3);
        c.make(soundPath("goal.mp3"));
        start();
        boxes.clear();

        testing::internal::CaptureStderr();
        sound->playGoal();
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].first, kCaption);
        const std::string& text = boxes[0].second;
        const std::string place = std::filesystem::canonical(folder).string() + "/suoni/goal.mp3";
        EXPECT_NE(text.find(place), std::string::npos) << text;
        EXPECT_NE(text.find(SoundSystem::errorString(c.why)), std::string::npos) << text;
        EXPECT_NE(text.find(SoundSystem::errorString(c.why, "ITA")), std::string::npos) << text;
        EXPECT_NE(err.find(place), std::string::npos) << err;
        EXPECT_EQ(sound->mEffect, nullptr);

        sound->playKickOff();
        EXPECT_TRUE(isPlaying(sound->mEffect));
        sound->playGoal();
        sound->playKickOff();
        for (std::size_t i = 1; i < boxes.size(); ++i)
            ADD_FAILURE() << "another box: " << boxes[i].second;
        sound.reset();
    }
}

TEST_F(SoundManagerTest, ReleasingWhatIsNotLoadedIsQuiet)
{
    writeAllSounds(0.3);
    start();
    // Never started, then started, released, and released again.
    sound->releaseAnthem();
    sound->releaseAtmosphere();
    sound->releaseEffect();
    sound->playEnglishAnthem();
    sound->playAtmosphere();
    sound->releaseAnthem();
    sound->releaseAtmosphere();
    sound->releaseAnthem();
    sound->releaseAtmosphere();
    EXPECT_EQ(loaded(), 0);
    for (const auto& box : boxes)
        ADD_FAILURE() << box.first << " " << box.second;
}

TEST_F(SoundManagerTest, ASoundUsedAfterItsReleaseIsReported)
{
    writeAllSounds(0.3);
    start();
    sound->playEnglishAnthem();
    Sound* anthem = sound->mAnthem;
    sound->releaseAnthem();
    ASSERT_TRUE(boxes.empty());

    // A slot that still held the released sound.
    sound->mAnthem = anthem;
    sound->releaseAnthem();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, kCaption);
    EXPECT_NE(boxes[0].second.find(SoundSystem::errorString(SoundResult::InvalidHandle)),
              std::string::npos);
    EXPECT_NE(boxes[0].second.find(SoundSystem::errorString(SoundResult::InvalidHandle, "ITA")),
              std::string::npos);
}

TEST_F(SoundManagerTest, AWhistleIsHeardOnTheDiskDriver)
{
    std::string output = useDiskDriver();
    writeAllSounds(0.3);
    start();
    EXPECT_FALSE(sound->mSystem->isSilentFallback());
    sound->playKickOff();
    EXPECT_TRUE(waitFor([&] { return playing() == 0; }, 3000));
    sleepMs(100);
    sound.reset();  // closes the output file

    std::vector<int16_t> samples = SoundTestMedia::readRaw(output);
    // At least the whistle's length was written, and it is loud.
    EXPECT_GE(samples.size(), size_t(0.3 * 44100 * 2));
    EXPECT_GT(SoundTestMedia::peak(samples), 8000);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SoundManagerTest, TheAnthemIsSynthesisedOnTheDiskDriver)
{
    std::string output = useDiskDriver();
    writeAllSounds(0.5);
    start();
    ASSERT_FALSE(sound->mSystem->soundFont().empty());
    sound->playItalianAnthem();
    ASSERT_TRUE(boxes.empty()) << boxes[0].second;
    sleepMs(700);
    EXPECT_TRUE(isPlaying(sound->mAnthem));
    sound.reset();

    std::vector<int16_t> samples = SoundTestMedia::readRaw(output);
    EXPECT_GT(SoundTestMedia::peak(samples), 1000);
}

TEST_F(SoundManagerTest, RealMp3FilesAreDecoded)
{
    std::string wav = folder + "/tone.wav";
    SoundTestMedia::writeTone(wav, 0.3);
    if (!SoundTestMedia::encodeMp3(wav, soundPath("kickoff.mp3")))
        GTEST_SKIP() << "no lame encoder to make an MP3";
    std::string output = useDiskDriver();
    start();
    sound->playKickOff();
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(waitFor([&] { return playing() == 0; }, 3000));
    sound.reset();
    EXPECT_GT(SoundTestMedia::peak(SoundTestMedia::readRaw(output)), 5000);
}

TEST_F(SoundManagerTest, WithoutAnAudioDeviceTheGameRunsSilently)
{
    useAudioDriver("no-such-audio-driver");
    writeAllSounds(0.2);
    testing::internal::CaptureStderr();
    start();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(sound->mSystem->isSilentFallback());
    EXPECT_NE(err.find("no audio device"), std::string::npos);

    sound->playItalianAnthem();
    sound->playAtmosphere();
    sound->playKickOff();
    sound->releaseAnthem();
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(isPlaying(sound->mAtmosphere));
}

TEST_F(SoundManagerTest, WithoutASoundCardStderrHasTheGameLineOnly)
{
    useAudioDriver("alsa");
    writeAllSounds(0.2);
    testing::internal::CaptureStderr();
    start();
    const std::string err = testing::internal::GetCapturedStderr();
    if (!sound->mSystem->isSilentFallback())
        GTEST_SKIP() << "this machine has a sound card";
    EXPECT_EQ(err.rfind("Sound: no audio device", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(SoundManagerTest, AWholeRunWithTheGameSoundsRaisesNoError)
{
    std::string media = std::string(FLICKPIT_SOURCE_DIR) + "/run/suoni/";
    for (const char* file : {"atmosphere.mp3", "goal.mp3", "kickoff.mp3", "click.wav",
                             "champions.mp3", "itaAnthem.mid", "engAnthem.mid"})
    {
        if (!std::filesystem::exists(media + file))
            GTEST_SKIP() << "the game's sound " << file << " is not there yet";
        std::filesystem::copy_file(media + file, soundPath(file),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    start();
    // Start screens, kick-off, a goal and its decision, the ceremony.
    sound->playClick();
    sound->playClick();
    sound->playEnglishAnthem();
    sound->playAtmosphere();
    sound->playKickOff();
    sound->releaseAnthem();
    sound->playGoal();
    sound->playKickOff();
    sound->playKickOff();
    sound->releaseAtmosphere();
    sound->playChampions();
    EXPECT_TRUE(isPlaying(sound->mChampions));
    for (const auto& box : boxes)
        ADD_FAILURE() << box.first << " " << box.second;
}
