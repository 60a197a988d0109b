/*
 * Checks SoundSystem's load errors, the calls it refuses before init or after close, the handles
 * it stops accepting after release, and how it hands out channels. The fixture creates a new
 * system for each test but never opens it, so each test calls init itself. Test audio is written
 * with the media helper under soundPath.
 */
#include "platform/Sound.h"
#include "platform/SoundSystem.h"
#include "tests/support/SoundTest.h"
#include "tests/support/SoundTestMedia.h"

#include <filesystem>
#include <fstream>

class SoundSystemTest : public SoundTest
{
protected:
    void SetUp() override
    {
        SoundTest::SetUp();
        // An ASSERT failure here ends the test with system possibly still null, which is why
        // TearDown checks it.
        ASSERT_EQ(SoundSystem::create(&system), SoundResult::Ok);
    }
    void TearDown() override
    {
        // Release must come before the base teardown so the system is gone before whatever
        // SoundTest tears down.
        if (system)
            system->release();
        SoundTest::TearDown();
    }
    SoundSystem* system = nullptr;
};

TEST_F(SoundSystemTest, LoadFailuresSayWhyAndLeaveNoSound)
{
    ASSERT_EQ(system->init(8), SoundResult::Ok);
    // A directory with an audio name must give FileBad, not FileNotFound, because the path exists
    // but is not a readable file.
    std::filesystem::create_directory(soundPath("folder.wav"));
    // A zero-byte file and files whose bytes decode as no audio all give Format.
    std::ofstream(soundPath("empty.wav")).flush();
    std::ofstream(soundPath("noise.mp3")) << "this is not any kind of audio at all";
    std::ofstream(soundPath("broken.mid")) << "MThd and then nothing sensible";

    struct Case
    {
        const char* file;
        SoundResult expected;
    };
    // Every case is tried twice, loaded whole and streamed, and both ways must give the same
    // result.
    for (const Case& c : {Case{"missing.wav", SoundResult::FileNotFound},
                          Case{"nofolder/missing.wav", SoundResult::FileNotFound},
                          Case{"folder.wav", SoundResult::FileBad},
                          Case{"empty.wav", SoundResult::Format},
                          Case{"noise.mp3", SoundResult::Format},
                          Case{"broken.mid", SoundResult::Format}})
    {
        SCOPED_TRACE(c.file);
        for (bool stream : {false, true})
        {
            // A non-null sentinel, so the test sees a failed call write nullptr instead of leaving
            // the out-pointer as it was.
            Sound* sound = reinterpret_cast<Sound*>(0x1);
            SoundResult result =
                stream ? system->createStream(soundPath(c.file), SoundMode::Loop, &sound)
                       : system->createSound(soundPath(c.file), SoundMode::Default, &sound);
            EXPECT_EQ(result, c.expected);
            EXPECT_EQ(sound, nullptr);
        }
    }
    // Failed loads must leave nothing counted as loaded.
    EXPECT_EQ(system->loadedSoundCount(), 0);
    // x.wav is never written, so getting InvalidParam rather than FileNotFound shows the null
    // out-pointer is checked before the file is looked up.
    EXPECT_EQ(system->createSound(soundPath("x.wav"), SoundMode::Default, nullptr),
              SoundResult::InvalidParam);
}

TEST_F(SoundSystemTest, CallsOutsideAnOpenSystemAreRefused)
{
    SoundTestMedia::writeTone(soundPath("a.wav"), 0.2);
    Sound* sound = nullptr;
    EXPECT_EQ(system->createSound(soundPath("a.wav"), SoundMode::Default, &sound),
              SoundResult::NotInitialised);
    // Zero channels is refused and leaves the system unopened, so the next init still succeeds.
    EXPECT_EQ(system->init(0), SoundResult::InvalidParam);
    ASSERT_EQ(system->init(8), SoundResult::Ok);
    EXPECT_EQ(system->init(8), SoundResult::AlreadyInitialised);

    // The mixer is one per process: a second system cannot open it too.
    SoundSystem* second = nullptr;
    ASSERT_EQ(SoundSystem::create(&second), SoundResult::Ok);
    // The shared mixer is already open, so the second system reports AlreadyInitialised even
    // though it never opened itself.
    EXPECT_EQ(second->init(8), SoundResult::AlreadyInitialised);
    second->release();

    ASSERT_EQ(system->createSound(soundPath("a.wav"), SoundMode::Default, &sound), SoundResult::Ok);
    ASSERT_EQ(system->close(), SoundResult::Ok);
    // Closing invalidates sounds made before it, so the old handle is refused.
    EXPECT_EQ(system->playSound(sound), SoundResult::NotInitialised);
    EXPECT_EQ(system->close(), SoundResult::NotInitialised);

    // Closed systems open again.
    ASSERT_EQ(system->init(8), SoundResult::Ok);
    // After reopening, a new sound is created rather than reusing the handle from before close.
    EXPECT_EQ(system->createSound(soundPath("a.wav"), SoundMode::Default, &sound), SoundResult::Ok);
    EXPECT_EQ(system->playSound(sound), SoundResult::Ok);
}

TEST_F(SoundSystemTest, ReleasedAndHandedOverSoundsAreNoLongerUsable)
{
    ASSERT_EQ(system->init(8), SoundResult::Ok);
    SoundTestMedia::writeTone(soundPath("a.wav"), 0.5);
    Sound* a = nullptr;
    Sound* b = nullptr;
    ASSERT_EQ(system->createSound(soundPath("a.wav"), SoundMode::Default, &a), SoundResult::Ok);
    ASSERT_EQ(system->createSound(soundPath("a.wav"), SoundMode::Default, &b), SoundResult::Ok);
    EXPECT_EQ(system->playSound(nullptr), SoundResult::InvalidHandle);
    EXPECT_EQ(system->releaseSound(nullptr), SoundResult::InvalidHandle);

    ASSERT_EQ(system->playSound(a), SoundResult::Ok);
    // Releasing a playing sound frees its channel at once, as the count of 0 on the next line
    // shows.
    ASSERT_EQ(system->releaseSound(a), SoundResult::Ok);  // stops it at once
    EXPECT_EQ(system->playingChannelCount(), 0);
    EXPECT_EQ(system->releaseSound(a), SoundResult::InvalidHandle);
    EXPECT_EQ(system->playSound(a), SoundResult::InvalidHandle);

    ASSERT_EQ(system->playSound(b), SoundResult::Ok);
    // Once handed over, every call that takes the handle refuses it, but isPlaying still reports
    // it until the half-second tone ends.
    ASSERT_EQ(system->releaseSoundWhenFinished(b), SoundResult::Ok);
    EXPECT_EQ(system->playSound(b), SoundResult::InvalidHandle);
    EXPECT_EQ(system->releaseSound(b), SoundResult::InvalidHandle);
    EXPECT_EQ(system->releaseSoundWhenFinished(b), SoundResult::InvalidHandle);
    EXPECT_TRUE(system->isPlaying(b));  // handed over, still sounding
    // The count reaches 0 only when b is also unloaded after it finishes, so this checks the
    // deferred release happens by itself.
    EXPECT_TRUE(waitFor([&] { return system->loadedSoundCount() == 0; }, 3000));
}

TEST_F(SoundSystemTest, EachPlayTakesAFreeChannelUntilNoneIsLeft)
{
    ASSERT_EQ(system->init(2), SoundResult::Ok);
    SoundTestMedia::writeTone(soundPath("a.wav"), 0.5);
    Sound* a = nullptr;
    ASSERT_EQ(system->createSound(soundPath("a.wav"), SoundMode::Default, &a), SoundResult::Ok);
    EXPECT_EQ(system->playSound(a), SoundResult::Ok);
    EXPECT_EQ(system->playSound(a), SoundResult::Ok);
    // One sound can hold several channels; with init(2) both are busy, so the third play gets
    // ChannelAlloc.
    EXPECT_EQ(system->playSound(a), SoundResult::ChannelAlloc);
    EXPECT_EQ(system->playingChannelCount(), 2);

    // A channel that has finished is free again.
    EXPECT_TRUE(waitFor([&] { return system->playingChannelCount() == 0; }, 3000));
    // The channels became free when their tones ended, without any explicit stop.
    EXPECT_EQ(system->playSound(a), SoundResult::Ok);
}
