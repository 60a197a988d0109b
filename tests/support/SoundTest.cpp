/*
 * Gives each sound test a temporary folder with a suoni subfolder, made the working directory. It
 * chooses an SDL audio driver through the environment and collects message boxes into boxes
 * instead of showing them. TearDown undoes each of these and removes the folder with its contents.
 */
#include "tests/support/SoundTest.h"

#include "platform/MessageBox.h"
#include "tests/support/SoundTestMedia.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <unistd.h>

void SoundTest::SetUp()
{
    char tmpl[] = "/tmp/flickpit-sound-XXXXXX";
    // A failed assert ends SetUp here, leaving mPreviousDir empty, so TearDown does not change
    // directory.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    folder = tmpl;
    std::filesystem::create_directory(folder + "/suoni");
    mPreviousDir = std::filesystem::current_path().string();
    std::filesystem::current_path(folder);
    useAudioDriver("dummy");
    MessageBox::setHandler([this](const std::string& caption, const std::string& text) {
        boxes.emplace_back(caption, text);
    });
}

void SoundTest::TearDown()
{
    MessageBox::setHandler({});
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    if (!mPreviousDir.empty())
        std::filesystem::current_path(mPreviousDir);
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing in TearDown.
    std::filesystem::remove_all(folder, ignored);
}

std::string SoundTest::useDiskDriver()
{
    std::string output = folder + "/output.raw";
    useAudioDriver("disk");
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    return output;
}

void SoundTest::useAudioDriver(const std::string& driver)
{
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
}

void SoundTest::writeAllSounds(double seconds)
{
    // The mixer knows a file by its content, so WAV data may stand in for
    // the MP3 files; MP3 decoding has a test of its own.
    for (const char* file : {"atmosphere.mp3", "goal.mp3", "kickoff.mp3", "click.wav",
                             "champions.mp3"})
        SoundTestMedia::writeTone(soundPath(file), seconds);
    SoundTestMedia::writeMidi(soundPath("itaAnthem.mid"), seconds);
    SoundTestMedia::writeMidi(soundPath("engAnthem.mid"), seconds);
}

std::string SoundTest::soundPath(const std::string& file) const
{
    return folder + "/suoni/" + file;
}

bool SoundTest::waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The condition is tried at least once, even with a timeout of 0, and then every 10 ms.
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        sleepMs(10);
    }
    return true;
}

void SoundTest::sleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
