// The sound files in run/suoni/ as the game's sound library sees them: each
// must decode, last about as long as it should, be audible, and the looping
// ones must come round without a click or a gap. The MIDI anthems must be
// well-formed files that the MIDI player turns into sound.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace
{
// The rate the mixer must open at; SetUpTestSuite refuses any other. seconds() and the edge
// windows count samples at this rate.
constexpr int Rate = 44100;
// Handed to Mix_SetSoundFonts so the MIDI player has instruments to play the anthems with.
constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Reads the files in the source tree's run/suoni folder, not a copy.
std::string soundPath(const std::string& file)
{
    return std::string(FLICKPIT_SOURCE_DIR) + "/run/suoni/" + file;
}

// One decoded sound: channel 0 of the mixer's output format, as floats.
struct Decoded
{
    // One float per frame, scaled from 16-bit by dividing by 32768, so values lie in [-1, 1).
    std::vector<float> samples;

    // Assumes one sample per frame at Rate: 44100 samples give 1.0 s.
    double seconds() const { return static_cast<double>(samples.size()) / Rate; }

    // Root mean square over [from, from + count). The caller keeps the range inside samples. A
    // count of zero gives 0 rather than dividing by zero.
    double rms(std::size_t from, std::size_t count) const
    {
        double sum = 0;
        for (std::size_t i = from; i < from + count; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        return count ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
    }
    double rms() const { return rms(0, samples.size()); }

    // Largest absolute sample; an empty sound gives 0.
    double peak() const
    {
        float most = 0;
        for (float s : samples)
            most = std::max(most, std::abs(s));
        return most;
    }
};

// A Standard MIDI File walked chunk by chunk and event by event. Players are
// lenient, so this is where a fault in our MIDI writer shows.
struct MidiSummary
{
    std::string error; // empty when the file is well formed
    // Stays -1 if the header is rejected, so it never passes the later check for format 0 or 1.
    int format = -1;
    int declaredTracks = 0;
    // Counts the MTrk chunks actually found; it is compared with declaredTracks once every track
    // is read.
    int tracks = 0;
    int noteOns = 0;
    int hangingNotes = 0; // note-ons never released
    bool hasTempo = false;
    // A later program change on the same channel overwrites the earlier one.
    std::map<int, int> programs; // channel -> program
};

// Reads the whole file into memory and walks it with the cursor at. The first fault sets error and
// returns at once, leaving the counts only as far as they got. An unreadable file reads as empty
// and fails on the header.
MidiSummary readMidi(const std::string& path)
{
    MidiSummary m;
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> d((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
    std::size_t at = 0;
    // True when n more bytes remain after at.
    auto need = [&](std::size_t n) { return at + n <= d.size(); };
    // Reads a big-endian number of the given width and moves at past it; callers check need first.
    // The bytes 00 00 00 06 give 6.
    auto big = [&](int bytes) {
        std::uint32_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | d[at++];
        return v;
    };
    // Compares four bytes at at without moving the cursor.
    auto tag = [&](const char* t) {
        return need(4) && std::equal(t, t + 4, d.begin() + static_cast<std::ptrdiff_t>(at));
    };

    // Fourteen bytes cover the tag, the 32-bit length and the three 16-bit fields.
    if (!tag("MThd") || !need(14))
        return m.error = "no MThd header", m;
    at += 4;
    if (big(4) != 6)
        return m.error = "header length is not 6", m;
    m.format = static_cast<int>(big(2));
    m.declaredTracks = static_cast<int>(big(2));
    if (big(2) == 0)
        return m.error = "zero ticks per quarter", m;

    // Every remaining byte must belong to an MTrk chunk, so anything trailing after the last track
    // fails.
    while (at < d.size())
    {
        if (!tag("MTrk") || !need(8))
            return m.error = "expected MTrk at byte " + std::to_string(at), m;
        at += 4;
        // The track's declared length bounds every read of its events.
        const std::size_t end = at + big(4);
        if (end > d.size())
            return m.error = "track runs past the end of the file", m;
        ++m.tracks;
        // A count rather than a flag, so a key struck twice needs two releases.
        std::map<int, int> sounding; // (channel << 8 | key) -> count
        // Running status is carried from one channel event to the next. Meta and sysex events
        // reset it to 0, so a data byte after them is an error.
        int status = 0;
        bool ended = false;
        while (at < end)
        {
            // End-of-track must be the last event in its chunk.
            if (ended)
                return m.error = "events after end of track", m;
            // The delta is a variable-length quantity: 7 bits per byte, with the high bit meaning
            // more follow, and at most four bytes. The bytes 81 00 give 128.
            std::uint32_t delta = 0;
            int groups = 0;
            do
            {
                if (at >= end || ++groups > 4)
                    return m.error = "bad delta time", m;
                delta = (delta << 7) | (d[at] & 0x7F);
            } while (d[at++] & 0x80);
            if (at >= end)
                return m.error = "event cut short", m;
            // A byte with the high bit set is a new status; otherwise the previous status is
            // reused.
            if (d[at] & 0x80)
                status = d[at++];
            else if (status == 0)
                return m.error = "running status with no status", m;

            if (status == 0xFF)
            {
                // The type byte and at least one length byte must fit in the track.
                if (at + 2 > end)
                    return m.error = "meta event cut short", m;
                const int type = d[at++];
                std::uint32_t len = 0;
                do
                    len = (len << 7) | (d[at] & 0x7F);
                while (d[at++] & 0x80);
                if (at + len > end)
                    return m.error = "meta event runs past its track", m;
                // Meta type 0x51 is Set Tempo, which always carries three bytes.
                if (type == 0x51 && len == 3)
                    m.hasTempo = true;
                // Meta type 0x2F is End of Track.
                if (type == 0x2F)
                    ended = true;
                at += len;
                status = 0;
            }
            else if (status == 0xF0 || status == 0xF7)
            {
                // Sysex data is skipped by its variable-length size.
                std::uint32_t len = 0;
                do
                    len = (len << 7) | (d[at] & 0x7F);
                while (d[at++] & 0x80);
                at += len;
                status = 0;
            }
            else
            {
                const int kind = status & 0xF0;
                const int channel = status & 0x0F;
                // Program change (0xC0) and channel pressure (0xD0) carry one data byte; the other
                // channel messages carry two.
                const std::size_t dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
                // Data bytes must have the high bit clear.
                if (at + dataBytes > end || (d[at] & 0x80) ||
                    (dataBytes == 2 && (d[at + 1] & 0x80)))
                    return m.error = "bad channel message data", m;
                // The channel sits in the high byte and the note in the low byte, so the same note
                // on two channels is counted apart.
                const int key = channel << 8 | d[at];
                // A note-on with velocity 0 counts as a release, as MIDI allows.
                if (kind == 0x90 && d[at + 1] > 0)
                {
                    ++m.noteOns;
                    ++sounding[key];
                }
                else if (kind == 0x80 || kind == 0x90)
                {
                    if (sounding[key] == 0)
                        return m.error = "note released that was never struck", m;
                    --sounding[key];
                }
                else if (kind == 0xC0)
                    m.programs[channel] = d[at];
                at += dataBytes;
            }
        }
        // The last event must end exactly on the track's length, and an end-of-track must have
        // been seen.
        if (at != end || !ended)
            return m.error = "track does not close with an end-of-track event", m;
        // Notes still counted when the track closes are hanging.
        for (const auto& held : sounding)
            m.hangingNotes += held.second;
    }
    // A mismatch sets error but still returns the full counts.
    if (m.tracks != m.declaredTracks)
        m.error = "header declares " + std::to_string(m.declaredTracks) + " tracks, file has " +
                  std::to_string(m.tracks);
    return m;
}

// What the mixer wrote to the output while music played.
std::atomic<int> gOutputPeak{0};
// Both are atomics because watchOutput runs on the audio thread while the test thread polls them.
std::atomic<long> gOutputSamples{0};

// The post-mix callback sees the mixed buffer as 16-bit samples. len is in bytes, so it covers len
// / 2 samples across all channels: 1024 stereo frames make 4096 bytes, or 2048 samples.
void SDLCALL watchOutput(void*, Uint8* stream, int len)
{
    const auto* s = reinterpret_cast<const Sint16*>(stream);
    int most = gOutputPeak.load();
    for (int i = 0; i < len / 2; ++i)
        most = std::max(most, std::abs(static_cast<int>(s[i])));
    gOutputPeak = most;
    gOutputSamples += len / 2;
}
} // namespace

class SoundMediaTest : public ::testing::Test
{
protected:
    // Runs once before the suite. The old SDL_AUDIODRIVER is saved so TearDownTestSuite can put it
    // back.
    static void SetUpTestSuite()
    {
        // Sound goes to a file, never to a speaker; put that file out of the way.
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        sSavedDriver = driver ? driver : "";
        sHadDriver = driver != nullptr;
        sDiskFile = ::testing::TempDir() + "flickpit-sound-media.raw";
        // The disk driver writes the mixed output to sDiskFile instead of a device.
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_setenv("SDL_DISKAUDIOFILE", sDiskFile.c_str(), 1);

        // On failure the reason is kept in sWhy, so every test then fails in SetUp with it.
        sReady = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!sReady)
        {
            sWhy = std::string("SDL audio: ") + SDL_GetError();
            return;
        }
        // The result is not checked; a missing decoder shows up later as a load failure.
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);
        // Asks for 44100 Hz, native-endian signed 16-bit, stereo, with a 1024-sample buffer.
        sReady = Mix_OpenAudio(Rate, AUDIO_S16SYS, 2, 1024) == 0;
        if (!sReady)
        {
            sWhy = std::string("Mix_OpenAudio: ") + Mix_GetError();
            return;
        }
        int rate = 0, channels = 0;
        Uint16 format = 0;
        // The mixer may open with another spec. decode and watchOutput depend on S16 at Rate, and
        // sChannels on the real channel count.
        Mix_QuerySpec(&rate, &format, &channels);
        sChannels = channels;
        if (rate != Rate || format != AUDIO_S16SYS)
        {
            sReady = false;
            sWhy = "mixer opened with another output format";
        }
        Mix_SetSoundFonts(SoundFont);
    }

    // Undoes set-up in reverse order, deletes the disk file and restores the environment as it was
    // found.
    static void TearDownTestSuite()
    {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        std::remove(sDiskFile.c_str());
        if (sHadDriver)
            SDL_setenv("SDL_AUDIODRIVER", sSavedDriver.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // Each test fails here with the saved reason if set-up went wrong.
    void SetUp() override { ASSERT_TRUE(sReady) << sWhy; }

    // Decodes a whole file through Mix_LoadWAV, as the game's effects are.
    static bool decode(const std::string& file, Decoded& out)
    {
        // Mix_LoadWAV converts the file to the opened output format, so the buffer is 16-bit at
        // Rate.
        Mix_Chunk* chunk = Mix_LoadWAV(soundPath(file).c_str());
        if (!chunk)
            return false;
        const auto* s = reinterpret_cast<const Sint16*>(chunk->abuf);
        // The frame count is bytes divided by 2 bytes times channels: one second of stereo is
        // 176400 bytes, or 44100 frames.
        const std::size_t frames = chunk->alen / (2 * static_cast<std::size_t>(sChannels));
        out.samples.resize(frames);
        for (std::size_t i = 0; i < frames; ++i)
            out.samples[i] = s[i * static_cast<std::size_t>(sChannels)] / 32768.0f;
        Mix_FreeChunk(chunk);
        return true;
    }

    static bool sReady;
    static std::string sWhy;
    static int sChannels;
    static std::string sDiskFile;
    static std::string sSavedDriver;
    static bool sHadDriver;
};

bool SoundMediaTest::sReady = false;
std::string SoundMediaTest::sWhy;
// Stays 2 until Mix_QuerySpec reports the real count.
int SoundMediaTest::sChannels = 2;
std::string SoundMediaTest::sDiskFile;
std::string SoundMediaTest::sSavedDriver;
bool SoundMediaTest::sHadDriver = false;

TEST_F(SoundMediaTest, EveryRecordedSoundDecodesToAnAudibleSoundOfItsLength)
{
    struct Case
    {
        const char* file;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {"atmosphere.mp3", 10, 20}, {"goal.mp3", 3, 5},         {"kickoff.mp3", 0.8, 1.2},
        {"click.wav", 0.03, 0.06},  {"champions.mp3", 20, 40},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        Decoded sound;
        ASSERT_TRUE(decode(c.file, sound)) << Mix_GetError();
        EXPECT_GE(sound.seconds(), c.minSeconds);
        EXPECT_LE(sound.seconds(), c.maxSeconds);
        // Clearly audible: about -30 dBFS RMS at least, and a real peak.
        EXPECT_GT(sound.rms(), 0.03);
        EXPECT_GT(sound.peak(), 0.2);
        // Nothing left at full scale for long stretches (hard clipping).
        const auto clipped = std::count_if(sound.samples.begin(), sound.samples.end(),
                                           [](float s) { return std::abs(s) > 0.999f; });
        // Fewer than ten samples may sit above 0.999.
        EXPECT_LT(clipped, 10);
    }
}

TEST_F(SoundMediaTest, LoopingSoundsComeRoundWithoutAClickOrAGap)
{
    for (const char* file : {"atmosphere.mp3", "champions.mp3"})
    {
        SCOPED_TRACE(file);
        Decoded sound;
        ASSERT_TRUE(decode(file, sound)) << Mix_GetError();
        const std::vector<float>& s = sound.samples;
        // More than a second is required, so the 50 ms end windows and the percentile have room.
        ASSERT_GT(s.size(), static_cast<std::size_t>(Rate));

        // The step from the last sample back to the first must look like any
        // other step in the file, not like the largest ones.
        std::vector<float> steps;
        for (std::size_t i = 1; i < s.size(); ++i)
            steps.push_back(std::abs(s[i] - s[i - 1]));
        std::sort(steps.begin(), steps.end());
        // The step at the 99th percentile: with 1,000,000 steps it is the one at index 990,000 of
        // the sorted list.
        const float typical = steps[steps.size() * 99 / 100];
        // The jump playback makes when it wraps from the last sample to the first.
        const float seam = std::abs(s.front() - s.back());
        EXPECT_LE(seam, typical) << "99th percentile step " << typical;

        // No encoder padding or fade at either end: the loop would drop out.
        const std::size_t edge = Rate / 20;
        const double body = sound.rms();
        // Each 50 ms end window (2205 samples) must have at least 30% of the whole file's RMS.
        EXPECT_GT(sound.rms(0, edge), 0.3 * body) << "start";
        EXPECT_GT(sound.rms(s.size() - edge, edge), 0.3 * body) << "end";
    }
}

TEST_F(SoundMediaTest, AnthemsAreWellFormedMidiThatPlaysAsMusic)
{
    for (const char* file : {"itaAnthem.mid", "engAnthem.mid"})
    {
        SCOPED_TRACE(file);
        const MidiSummary midi = readMidi(soundPath(file));
        // Nothing else in the summary is trusted until the file has parsed without error.
        ASSERT_EQ(midi.error, "");
        EXPECT_TRUE(midi.format == 0 || midi.format == 1);
        EXPECT_TRUE(midi.hasTempo);
        EXPECT_EQ(midi.hangingNotes, 0);
        EXPECT_GT(midi.noteOns, 40); // a tune, with its accompaniment
        EXPECT_FALSE(midi.programs.empty());

        Mix_Music* music = Mix_LoadMUS(soundPath(file).c_str());
        ASSERT_NE(music, nullptr) << Mix_GetError();
        // MUS_MID shows that the mixer's MIDI decoder took the file.
        EXPECT_EQ(Mix_GetMusicType(music), MUS_MID);
        const double duration = Mix_MusicDuration(music);
        if (duration > 0) // not every MIDI player reports it
        {
            EXPECT_GT(duration, 20.0);
            EXPECT_LT(duration, 90.0);
        }

        gOutputPeak = 0;
        gOutputSamples = 0;
        Mix_SetPostMix(watchOutput, nullptr);
        // A loop count of -1 repeats until Mix_HaltMusic.
        ASSERT_EQ(Mix_PlayMusic(music, -1), 0) << Mix_GetError();
        // Waits in 20 ms steps until half a second of output has passed (Rate * sChannels / 2
        // samples, or 44100 in stereo), or 3 s at most.
        for (int waited = 0; waited < 3000 && gOutputSamples < Rate * sChannels / 2; waited += 20)
            SDL_Delay(20);
        Mix_HaltMusic();
        Mix_SetPostMix(nullptr, nullptr);
        Mix_FreeMusic(music);

        EXPECT_GE(gOutputSamples.load(), Rate * sChannels / 2) << "the mixer did not run";
        // The peak must exceed 32768 / 20 = 1638, about 5% of full scale.
        EXPECT_GT(gOutputPeak.load(), 32768 / 20) << "half a second of silence";
    }
}
