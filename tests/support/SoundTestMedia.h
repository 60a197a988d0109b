#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Small stand-ins for the game's sound files, written by the tests
// themselves, and the reading of what SDL's disk driver has written.
class SoundTestMedia
{
public:
    // A 16-bit stereo 44.1 kHz WAV file holding a sine tone.
    static void writeTone(const std::string& path, double seconds, double hz = 880.0,
                          int amplitude = 12000);

    // A one-track MIDI file: one held organ note of the given length.
    static void writeMidi(const std::string& path, double seconds);

    // Encodes a WAV file as MP3 with the lame encoder; false without lame.
    static bool encodeMp3(const std::string& wav, const std::string& mp3);

    // The 16-bit samples of a raw output file (all channels interleaved).
    static std::vector<int16_t> readRaw(const std::string& path);

    // The largest absolute sample value.
    static int peak(const std::vector<int16_t>& samples);
};
