#pragma once

// A minimal Standard MIDI File writer: format 1, one conductor track with the
// meter and tempo, then one track per voice with its program and notes.

#include <cstdint>
#include <string>
#include <vector>

class MidiFile
{
public:
    static constexpr int TicksPerQuarter = 480;

    // The conductor track (track 0) carries these.
    MidiFile(int beatsPerBar, int beatUnit, double quarterNotesPerMinute);

    // Starts a new track and returns its index (1, 2, ...). A program below
    // zero sends no program change (the percussion channel needs none).
    int addTrack(const std::string& name, int channel, int program);
    void addNote(int track, std::uint32_t startTick, std::uint32_t lengthTicks, int key,
                 int velocity);

    std::vector<std::uint8_t> bytes() const;
    bool save(const std::string& path) const;

    // Variable-length quantity as used for delta times and meta lengths.
    static void putVarLen(std::vector<std::uint8_t>& out, std::uint32_t value);

private:
    struct Event
    {
        std::uint32_t tick;
        std::vector<std::uint8_t> data;
    };
    struct Track
    {
        std::string name;
        int channel;
        int program;
        std::vector<Event> events;
    };

    std::vector<std::uint8_t> trackChunk(const Track& track) const;

    int mBeatsPerBar;
    int mBeatUnit;
    double mTempo;
    std::vector<Track> mTracks;
};
