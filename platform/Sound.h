#pragma once

struct Mix_Chunk;
struct _Mix_Music;

// One loaded sound: decoded sample data, or, for MIDI, a song that the
// mixer's synthesizer renders while it plays. Made, played and released
// only through the SoundSystem that created it.
class Sound
{
public:
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

private:
    friend class SoundSystem;

    Sound() = default;
    ~Sound() = default;

    Mix_Chunk* mChunk = nullptr;
    _Mix_Music* mMusic = nullptr;
    bool mLoop = false;
    // Its loudness, 0 (silent) to 1 (as recorded), on every channel it plays.
    float mGain = 1.0f;

    // Channels (or the music channel) on which it is sounding right now.
    int mPlaying = 0;
    // Handed over to be freed as soon as its last channel has finished.
    bool mReleaseWhenFinished = false;
};
