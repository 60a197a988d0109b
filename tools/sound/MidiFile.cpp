/*
 * Builds a format-1 Standard MIDI File in memory and can write it to disk. The constructor fixes
 * the meter and tempo and creates the conductor track at index 0. addTrack appends voice tracks,
 * and addNote records each note as a note-on and a note-off at absolute ticks. bytes() writes the
 * header chunk and then one chunk per track through trackChunk, which sorts a copy of the events
 * and turns absolute ticks into delta times, so notes may be added in any order.
 */
#include "MidiFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace
{
// Writes the low byteCount bytes of value, most significant first, so 480 in two bytes becomes
// 0x01 0xE0; higher bits are dropped.
void putBig(std::vector<std::uint8_t>& out, std::uint32_t value, int byteCount)
{
    for (int i = byteCount - 1; i >= 0; --i)
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

void putMeta(std::vector<std::uint8_t>& out, std::uint8_t type,
             const std::vector<std::uint8_t>& payload)
{
    out.push_back(0xFF);
    out.push_back(type);
    MidiFile::putVarLen(out, static_cast<std::uint32_t>(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
}

// Returns the exponent of a power of two, so 8 gives 3; zero, negatives and non-powers such as 6
// throw.
int log2Of(int unit)
{
    int power = 0;
    while ((1 << power) < unit)
        ++power;
    if ((1 << power) != unit)
        throw std::invalid_argument("beat unit must be a power of two");
    return power;
}
} // namespace

MidiFile::MidiFile(int beatsPerBar, int beatUnit, double quarterNotesPerMinute)
    : mBeatsPerBar(beatsPerBar), mBeatUnit(beatUnit), mTempo(quarterNotesPerMinute)
{
    // Called only for its check, so a bad beat unit fails here rather than later, when the time
    // signature is written.
    log2Of(beatUnit);
    // The conductor holds no program (-1) and takes index 0, so voice tracks are numbered from 1.
    mTracks.push_back({"Conductor", 0, -1, {}});
}

int MidiFile::addTrack(const std::string& name, int channel, int program)
{
    if (channel < 0 || channel > 15 || program > 127)
        throw std::invalid_argument("channel or program out of range");
    mTracks.push_back({name, channel, program, {}});
    return static_cast<int>(mTracks.size()) - 1;
}

void MidiFile::addNote(int track, std::uint32_t startTick, std::uint32_t lengthTicks, int key,
                       int velocity)
{
    if (track <= 0 || track >= static_cast<int>(mTracks.size()))
        throw std::invalid_argument("no such note track");
    if (key < 0 || key > 127 || velocity < 1 || velocity > 127 || lengthTicks == 0)
        throw std::invalid_argument("note out of range");
    Track& t = mTracks[static_cast<std::size_t>(track)];
    const auto ch = static_cast<std::uint8_t>(t.channel);
    t.events.push_back({startTick,
                        {static_cast<std::uint8_t>(0x90 | ch), static_cast<std::uint8_t>(key),
                         static_cast<std::uint8_t>(velocity)}});
    t.events.push_back({startTick + lengthTicks,
                        {static_cast<std::uint8_t>(0x80 | ch), static_cast<std::uint8_t>(key),
                         0x40}});
}

// Splits value into 7-bit groups, least significant first, then writes them from the top with the
// high bit set on all but the last: 480 gives groups 0x60, 0x03 and bytes 0x83 0x60. The 28-bit
// limit keeps the value within four groups, and the do-while writes a single 0x00 for zero.
void MidiFile::putVarLen(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    if (value > 0x0FFFFFFF)
        throw std::invalid_argument("value too large for a MIDI variable-length quantity");
    std::uint8_t groups[4];
    int count = 0;
    do
    {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1)
        out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
    out.push_back(groups[0]);
}

std::vector<std::uint8_t> MidiFile::trackChunk(const Track& track) const
{
    std::vector<std::uint8_t> body;
    body.push_back(0x00);
    putMeta(body, 0x03, std::vector<std::uint8_t>(track.name.begin(), track.name.end()));

    // Compared by address, which works because every Track passed in is an element of mTracks;
    // only the conductor gets meter and tempo.
    if (&track == &mTracks.front())
    {
        body.push_back(0x00);
        putMeta(body, 0x58,
                {static_cast<std::uint8_t>(mBeatsPerBar), static_cast<std::uint8_t>(log2Of(mBeatUnit)),
                 24, 8});
        // Tempo is stored as microseconds per quarter note in three bytes, so 120 per minute gives
        // 500000.
        const auto microsPerQuarter = static_cast<std::uint32_t>(std::lround(60'000'000.0 / mTempo));
        std::vector<std::uint8_t> tempo;
        putBig(tempo, microsPerQuarter, 3);
        body.push_back(0x00);
        putMeta(body, 0x51, tempo);
    }
    else if (track.program >= 0)
    {
        body.push_back(0x00);
        body.push_back(static_cast<std::uint8_t>(0xC0 | track.channel));
        body.push_back(static_cast<std::uint8_t>(track.program));
    }

    // Time order; at the same tick a note ends before the next one starts, so
    // a repeated key is struck again rather than cut off by its own release.
    std::vector<Event> events = track.events;
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        if (a.tick != b.tick)
            return a.tick < b.tick;
        const bool aOff = (a.data[0] & 0xF0) == 0x80;
        const bool bOff = (b.data[0] & 0xF0) == 0x80;
        return aOff && !bOff;
    });

    // Absolute ticks become delta times: events at 0, 480 and 480 give deltas 0, 480 and 0.
    std::uint32_t now = 0;
    for (const Event& e : events)
    {
        putVarLen(body, e.tick - now);
        now = e.tick;
        body.insert(body.end(), e.data.begin(), e.data.end());
    }
    body.push_back(0x00);
    putMeta(body, 0x2F, {});

    std::vector<std::uint8_t> chunk = {'M', 'T', 'r', 'k'};
    putBig(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

std::vector<std::uint8_t> MidiFile::bytes() const
{
    std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd'};
    // The header body is 6 bytes: format 1, the track count and the tick division.
    putBig(out, 6, 4);
    putBig(out, 1, 2);
    putBig(out, static_cast<std::uint32_t>(mTracks.size()), 2);
    putBig(out, TicksPerQuarter, 2);
    for (const Track& t : mTracks)
    {
        const std::vector<std::uint8_t> chunk = trackChunk(t);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

bool MidiFile::save(const std::string& path) const
{
    const std::vector<std::uint8_t> data = bytes();
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // False when the file could not be opened or the write failed.
    return static_cast<bool>(file);
}
