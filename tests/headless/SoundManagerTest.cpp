#include "platform/SoundSystem.h"
#include "sound/SoundManager.h"
#include "tests/support/SoundTest.h"
#include "tests/support/SoundTestMedia.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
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

TEST_F(SoundManagerTest, AMissingFileShowsTheErrorAndPlayGoesOn)
{
    writeAllSounds(0.3);
    std::remove(soundPath("goal.mp3").c_str());
    start();

    testing::internal::CaptureStderr();
    sound->playGoal();
    std::string err = testing::internal::GetCapturedStderr();

    // The failed load, then the play of the sound that was not made.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].first, kCaption);
    EXPECT_EQ(boxes[0].second, SoundSystem::errorString(SoundResult::FileNotFound));
    EXPECT_EQ(boxes[1].first, kCaption);
    EXPECT_EQ(boxes[1].second, SoundSystem::errorString(SoundResult::InvalidHandle));
    EXPECT_NE(err.find(kCaption), std::string::npos);
    EXPECT_NE(err.find(SoundSystem::errorString(SoundResult::FileNotFound)), std::string::npos);
    EXPECT_EQ(sound->mEffect, nullptr);
    EXPECT_TRUE(sound->mGoalLoaded);

    // The next whistle still sounds; its release of the goal sample that
    // was never made is reported the same way.
    boxes.clear();
    sound->playKickOff();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second, SoundSystem::errorString(SoundResult::InvalidHandle));
    EXPECT_TRUE(isPlaying(sound->mEffect));
}

TEST_F(SoundManagerTest, ReleasingTwiceIsReportedNotACrash)
{
    writeAllSounds(0.3);
    start();
    sound->playEnglishAnthem();
    sound->playAtmosphere();
    sound->releaseAnthem();
    sound->releaseAtmosphere();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(loaded(), 0);

    sound->releaseAnthem();
    sound->releaseAtmosphere();
    ASSERT_EQ(boxes.size(), 2u);
    for (const auto& box : boxes)
    {
        EXPECT_EQ(box.first, kCaption);
        EXPECT_EQ(box.second, SoundSystem::errorString(SoundResult::InvalidHandle));
    }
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
