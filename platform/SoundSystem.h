#pragma once

#include "platform/SoundMode.h"
#include "platform/SoundResult.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

class Sound;

// The game's sound system, built on SDL2_mixer: one object that owns the
// sound output, a fixed number of mixing channels and every loaded sound.
//
// Sounds are made from files. A sound made with SoundMode::Loop plays
// until it is released; one made with SoundMode::Default plays once.
// Several sounds, and the same sound several times, can play at once,
// each on a free channel.
//
// SDL2_mixer mixes any number of channels but has only one "music"
// channel. The match overlaps its music (the anthem still plays while the
// atmosphere starts), so every stream that can be decoded — WAV, MP3 — is
// decoded whole and played on an ordinary channel like a sample. Only MIDI,
// which the mixer can render nowhere but on its music channel, goes there;
// a second MIDI song started while one plays takes the music channel over.
// MIDI is synthesised by FluidSynth with a General MIDI soundfont.
//
// Calls come from one thread. The mixer's own thread reports channels that
// have finished; sounds handed to releaseSoundWhenFinished are freed by a
// small thread of the system's own once their last channel is silent, so
// no per-frame update call is needed.
class SoundSystem
{
public:
    // Makes a system that is not yet initialised.
    static SoundResult create(SoundSystem** system);

    // Opens the sound output and the mixing channels. Where no audio
    // device can be opened, output goes to SDL's silent "dummy" driver
    // instead (with a note on stderr), so that every later call works.
    SoundResult init(int maxChannels);

    // Stops and frees every sound and closes the output. init may follow.
    SoundResult close();

    // Closes the system if needed and destroys it.
    SoundResult release();

    // Loads a stream or a sample from a file. On failure *sound is null.
    SoundResult createStream(const std::string& path, SoundMode mode, Sound** sound);
    SoundResult createSound(const std::string& path, SoundMode mode, Sound** sound);

    // Starts the sound on a free channel, not paused.
    SoundResult playSound(Sound* sound);

    // Sets the sound's loudness, 0 (silent) to 1 (as recorded), where it
    // plays now and wherever it is started later.
    SoundResult setGain(Sound* sound, float gain);

    // Stops the sound wherever it plays and frees it now.
    SoundResult releaseSound(Sound* sound);

    // Hands the sound over to be freed once it has finished playing (at
    // once if it is silent). The caller must not use it afterwards.
    SoundResult releaseSoundWhenFinished(Sound* sound);

    // A short text for every result, in English or, for "ITA", Italian.
    static const char* errorString(SoundResult result, const std::string& language = "ENG");

    // State, for the curious and for tests.
    int loadedSoundCount();
    int playingChannelCount();
    bool isPlaying(Sound* sound);
    // The loudness the sound plays at, 0 to 1 (0 for no sound).
    float gainOf(Sound* sound);
    bool isSilentFallback() const { return mSilentFallback; }
    std::string soundFont() const { return mSoundFont; }

    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

private:
    SoundSystem() = default;
    ~SoundSystem();

    SoundResult load(const std::string& path, SoundMode mode, Sound** sound);
    bool isLive(Sound* sound);
    void freeNow(Sound* sound);
    static int mixerVolume(float gain);
    void reaperLoop();
    void channelFinished(int channel);
    void musicFinished();

    static void onChannelFinished(int channel);
    static void onMusicFinished();

    bool mInitialised = false;
    bool mSilentFallback = false;
    std::string mSoundFont;

    // Guards everything below. Never held while calling into the mixer:
    // the mixer calls back into us with its own lock held.
    std::mutex mMutex;
    std::condition_variable mWake;
    std::set<Sound*> mSounds;
    std::vector<Sound*> mChannelOwner;
    Sound* mMusicOwner = nullptr;
    std::deque<Sound*> mFinished;
    bool mStopReaper = false;
    std::thread mReaper;
};
