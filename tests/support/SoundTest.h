#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// A test that plays sound: it runs in a fresh temporary folder holding
// "suoni/" with stand-in files, picks SDL's audio driver for this process
// only (silent "dummy" unless told otherwise) and catches every error box.
class SoundTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The disk driver: output goes to the returned raw file (16-bit stereo).
    std::string useDiskDriver();
    void useAudioDriver(const std::string& driver);

    // Writes every game sound as a short tone (MIDI for the anthems).
    void writeAllSounds(double seconds);
    std::string soundPath(const std::string& file) const;

    // Polls until the condition holds or the time is up.
    static bool waitFor(const std::function<bool()>& condition, int timeoutMs);
    static void sleepMs(int ms);

    std::string folder;
    std::vector<std::pair<std::string, std::string>> boxes;  // caption, text

private:
    std::string mPreviousDir;
};
