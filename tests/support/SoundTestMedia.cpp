/*
 * Writes small WAV and MIDI files for the tests, turns a WAV into MP3 through the lame command,
 * and reads back the 16-bit raw output of SDL's disk driver. The helpers write integers: put16 and
 * put32 little-endian for the WAV header and samples, putBig32 and putVarLen for the MIDI chunks.
 */
#include "tests/support/SoundTestMedia.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace
{
void put16(std::ofstream& out, uint32_t v)
{
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>((v >> 8) & 0xff));
}

void put32(std::ofstream& out, uint32_t v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

void putBig32(std::string& s, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        s.push_back(static_cast<char>((v >> shift) & 0xff));
}

// This is the MIDI variable-length number: seven bits a byte, most significant group first, with
// the high bit set on every byte but the last. The groups are built low first and pushed in
// reverse, so 960 gives 0x87 then 0x40.
void putVarLen(std::string& s, uint32_t v)
{
    char bytes[5];
    int n = 0;
    bytes[n++] = static_cast<char>(v & 0x7f);
    while (v >>= 7)
        bytes[n++] = static_cast<char>(0x80 | (v & 0x7f));
    while (n--)
        s.push_back(bytes[n]);
}
}

void SoundTestMedia::writeTone(const std::string& path, double seconds, double hz, int amplitude)
{
    const uint32_t rate = 44100, channels = 2;
    const uint32_t frames = static_cast<uint32_t>(seconds * rate);
    const uint32_t dataBytes = frames * channels * 2;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts everything after its own eight bytes, which is the 36 header bytes left
    // plus the data. Half a second is 22050 frames, which makes 88200 data bytes.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, channels);
    put32(out, rate);
    put32(out, rate * channels * 2);
    put16(out, channels * 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (uint32_t i = 0; i < frames; ++i)
    {
        double v = amplitude * std::sin(2.0 * M_PI * hz * i / rate);
        // The value goes through int16_t and then uint16_t so that put16 writes a negative sample
        // as its two's-complement low and high bytes. The same sample goes to every channel.
        uint16_t s = static_cast<uint16_t>(static_cast<int16_t>(std::lround(v)));
        for (uint32_t c = 0; c < channels; ++c)
            put16(out, s);
    }
}

void SoundTestMedia::writeMidi(const std::string& path, double seconds)
{
    // 480 ticks a quarter note at the default 120 beats a minute: 960 a second.
    std::string track;
    putVarLen(track, 0);
    track += "\xC0\x13";  // church organ: it holds its level
    putVarLen(track, 0);
    track += "\x90\x3C\x7F";
    // The note-off comes this many ticks after the note-on, so two seconds hold the note for 1920
    // ticks.
    putVarLen(track, static_cast<uint32_t>(seconds * 960));
    track += "\x80\x3C\x40";
    putVarLen(track, 0);
    track += std::string("\xFF\x2F\x00", 3);

    std::string file = "MThd";
    putBig32(file, 6);
    file += std::string("\x00\x00\x00\x01\x01\xE0", 6);
    file += "MTrk";
    putBig32(file, static_cast<uint32_t>(track.size()));
    file += track;
    std::ofstream(path, std::ios::binary) << file;
}

bool SoundTestMedia::encodeMp3(const std::string& wav, const std::string& mp3)
{
    // The result is false both when the shell finds no lame and when lame exits with an error.
    if (std::system("command -v lame >/dev/null 2>&1") != 0)
        return false;
    std::string command = "lame --quiet '" + wav + "' '" + mp3 + "'";
    return std::system(command.c_str()) == 0;
}

std::vector<int16_t> SoundTestMedia::readRaw(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Samples are little-endian byte pairs: an odd last byte is dropped, and a missing file gives
    // an empty vector.
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                          (static_cast<uint8_t>(bytes[2 * i + 1]) << 8));
    return samples;
}

int SoundTestMedia::peak(const std::vector<int16_t>& samples)
{
    int best = 0;
    // The sample is widened to int before abs, so -32768 gives 32768; an empty vector gives 0.
    for (int16_t s : samples)
        best = std::max(best, std::abs(static_cast<int>(s)));
    return best;
}
