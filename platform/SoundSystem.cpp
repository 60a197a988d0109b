/*
 * Plays sound effects and MIDI music through SDL_mixer and hands out sounds as Sound pointers that
 * the system owns. Every loaded sound sits in mSounds, and membership there is how each call
 * checks a handle. mChannelOwner and mMusicOwner record which sound each mixer channel and the
 * music channel are playing. The mixer reports finished playback through static hooks that reach
 * the one open system via gOpenSystem. Those hooks book the channel free and queue sounds handed
 * over for release, which the reaper thread then frees. Calls follow the order create, init, load
 * and play, release, close, release.
 */
#include "platform/SoundSystem.h"

#include "platform/AlsaMessages.h"
#include "platform/Sound.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>

namespace
{
// The mixer reports finished channels through plain functions, so the one
// open system is kept here for them.
std::atomic<SoundSystem*> gOpenSystem{nullptr};

// General MIDI soundfonts as Debian installs them, the small one first:
// FluidSynth reads the whole font for every song it loads.
const char* const kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

// Opens SDL's audio subsystem, then the mixer at 44100 Hz with 16-bit native-order samples, stereo
// and 1024-sample buffers. failure receives SDL's or the mixer's message. If the mixer fails, the
// subsystem is shut again, so the retry in init starts from scratch.
bool openOutput(std::string& failure)
{
    // Whatever fails is said once, by the caller.
    AlsaMessages quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        failure = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
    {
        failure = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// What each result says, in the game's two languages.
struct ErrorText
{
    SoundResult result;
    const char* english;
    const char* italian;
};

// errorString looks texts up here by result; a result missing from this table gets the
// unknown-error text.
const ErrorText kErrorTexts[] = {
    {SoundResult::Ok, "No error.", "Nessun errore."},
    {SoundResult::InvalidParam, "A sound call was given an invalid argument.",
     "Una chiamata audio ha ricevuto un argomento non valido."},
    {SoundResult::InvalidHandle,
     "There is no such sound: it was never loaded or has been released.",
     "Questo suono non esiste: non è mai stato caricato o è già stato rilasciato."},
    {SoundResult::NotInitialised, "The sound system has not been started.",
     "Il sistema audio non è stato avviato."},
    {SoundResult::AlreadyInitialised, "The sound system has been started already.",
     "Il sistema audio è già stato avviato."},
    {SoundResult::Output, "No sound output could be opened.",
     "Non è stato possibile aprire nessuna uscita audio."},
    {SoundResult::FileNotFound, "The sound file was not found.",
     "Il file audio non è stato trovato."},
    {SoundResult::FileBad, "The sound file could not be read.",
     "Il file audio non si può leggere."},
    {SoundResult::Format, "The sound file is damaged or in a format that cannot be played.",
     "Il file audio è danneggiato o in un formato che non si può riprodurre."},
    {SoundResult::NoSoundFont,
     "MIDI music cannot be played: no General MIDI soundfont is installed.",
     "La musica MIDI non si può riprodurre: non è installato nessun soundfont General MIDI."},
    {SoundResult::ChannelAlloc, "Every sound channel is busy.",
     "Tutti i canali audio sono occupati."},
    {SoundResult::Memory, "Not enough memory for the sound.",
     "Memoria insufficiente per il suono."},
    {SoundResult::Internal, "The sound mixer refused to play the sound.",
     "Il mixer audio ha rifiutato di riprodurre il suono."},
};

// Only checks that the file opens for reading. It is used to pick the first soundfont that exists.
bool isReadableFile(const char* path)
{
    std::FILE* f = std::fopen(path, "rb");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}
}

// On success *system holds a new system that is not yet initialised. If allocation fails, *system
// is null and Memory is returned.
SoundResult SoundSystem::create(SoundSystem** system)
{
    if (!system)
        return SoundResult::InvalidParam;
    *system = new (std::nothrow) SoundSystem();
    return *system ? SoundResult::Ok : SoundResult::Memory;
}

SoundSystem::~SoundSystem()
{
    // Closing here joins the reaper thread; destroying a std::thread that is still joinable would
    // end the program.
    if (mInitialised)
        close();
}

SoundResult SoundSystem::release()
{
    // Deletes the object, closing it first if needed. The pointer must not be used afterwards.
    delete this;
    return SoundResult::Ok;
}

SoundResult SoundSystem::init(int maxChannels)
{
    // The gOpenSystem check refuses a second system while another is open, because the mixer's
    // static hooks can reach only one system.
    if (mInitialised || gOpenSystem.load())
        return SoundResult::AlreadyInitialised;
    // Channel counts outside 1..4096 are refused before anything is opened.
    if (maxChannels <= 0 || maxChannels > 4096)
        return SoundResult::InvalidParam;

    std::string failure;
    mSilentFallback = false;
    if (!openOutput(failure))
    {
        // A machine without a sound card still plays the game: the dummy
        // driver takes the output and throws it away in real time.
        std::cerr << "Sound: no audio device (" << failure << "); the game runs without sound."
                  << std::endl;
        // The override makes SDL use the dummy driver whatever the environment asks for. The hint
        // is reset right afterwards, so it does not carry over to later opens.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        bool opened = openOutput(failure);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!opened)
        {
            std::cerr << "Sound: no silent output either (" << failure << ")." << std::endl;
            return SoundResult::Output;
        }
        mSilentFallback = true;
    }

    Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);
    mSoundFont.clear();
    // The first readable font in kSoundFonts wins. If none is readable, MIDI loads fail and load
    // reports NoSoundFont.
    for (const char* font : kSoundFonts)
    {
        if (isReadableFile(font))
        {
            mSoundFont = font;
            break;
        }
    }
    if (!mSoundFont.empty())
        Mix_SetSoundFonts(mSoundFont.c_str());

    Mix_AllocateChannels(maxChannels);
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // One slot per mixer channel, indexed by channel number, all starting free.
        mChannelOwner.assign(maxChannels, nullptr);
        mMusicOwner = nullptr;
        mFinished.clear();
        mStopReaper = false;
    }
    // The global is set before the hooks are installed, so a hook of this open system never finds
    // it empty. The reaper starts only once its queue is ready.
    gOpenSystem = this;
    Mix_ChannelFinished(&SoundSystem::onChannelFinished);
    Mix_HookMusicFinished(&SoundSystem::onMusicFinished);
    mReaper = std::thread(&SoundSystem::reaperLoop, this);
    mInitialised = true;
    return SoundResult::Ok;
}

SoundResult SoundSystem::close()
{
    if (!mInitialised)
        return SoundResult::NotInitialised;

    {
        std::lock_guard<std::mutex> lock(mMutex);
        // The reaper is stopped and joined first, and the join waits for any sound it is freeing.
        // After that no other thread frees sounds, so the loop below owns them all. Sounds still
        // queued in mFinished are still in mSounds and are freed there.
        mStopReaper = true;
    }
    mWake.notify_all();
    mReaper.join();

    // Halting runs the finished hooks, which may still queue sounds for the stopped reaper. That
    // queue is cleared below, and the hooks are removed only after the halt.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    gOpenSystem = nullptr;

    // Taken out of mSounds under the lock, so that later queries see no sounds, then freed without
    // holding it.
    std::set<Sound*> sounds;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        sounds.swap(mSounds);
        mFinished.clear();
        mChannelOwner.clear();
        mMusicOwner = nullptr;
    }
    for (Sound* sound : sounds)
    {
        if (sound->mChunk)
            Mix_FreeChunk(sound->mChunk);
        if (sound->mMusic)
            Mix_FreeMusic(sound->mMusic);
        delete sound;
    }

    // The mixer and the audio subsystem are closed in the reverse order in which init opened them.
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mInitialised = false;
    mSilentFallback = false;
    return SoundResult::Ok;
}

SoundResult SoundSystem::createStream(const std::string& path, SoundMode mode, Sound** sound)
{
    // Loads exactly as createSound does, decoding the whole file into memory.
    return load(path, mode, sound);
}

SoundResult SoundSystem::createSound(const std::string& path, SoundMode mode, Sound** sound)
{
    return load(path, mode, sound);
}

// *sound is cleared first, so any failure leaves the caller with null. The file is opened here
// only to tell a missing file from an unreadable one and to check for a MIDI header.
SoundResult SoundSystem::load(const std::string& path, SoundMode mode, Sound** sound)
{
    if (!sound)
        return SoundResult::InvalidParam;
    *sound = nullptr;
    if (!mInitialised)
        return SoundResult::NotInitialised;

    std::FILE* file = std::fopen(path.c_str(), "rb");
    // ENOENT or ENOTDIR means nothing is at the path. Any other reason, such as EACCES, counts as
    // FileBad.
    if (!file)
        return errno == ENOENT || errno == ENOTDIR ? SoundResult::FileNotFound
                                                   : SoundResult::FileBad;
    // A MIDI file opens with a 6-byte "MThd" header and then its first
    // "MTrk" track; the synthesizer takes anything and plays silence, so
    // the frame is checked here.
    unsigned char head[22] = {};
    size_t got = std::fread(head, 1, sizeof head, file);
    bool readFailed = std::ferror(file) != 0;
    std::fclose(file);
    if (readFailed)
        return SoundResult::FileBad;
    bool midi = got >= 4 && std::memcmp(head, "MThd", 4) == 0;
    // The 22 bytes are: "MThd" at 0, the header length 6 as four big-endian bytes at 4, six header
    // bytes at 8, "MTrk" at 14 and the track length at 18. A file that starts with MThd but is
    // shorter than 22 bytes fails here.
    if (midi && (got < sizeof head || std::memcmp(head + 4, "\0\0\0\6", 4) != 0 ||
                 std::memcmp(head + 14, "MTrk", 4) != 0))
        return SoundResult::Format;

    Sound* loaded = new (std::nothrow) Sound();
    if (!loaded)
        return SoundResult::Memory;
    // Only SoundMode::Loop loops; any other mode plays once.
    loaded->mLoop = mode == SoundMode::Loop;
    if (midi)
    {
        loaded->mMusic = Mix_LoadMUS(path.c_str());
        if (!loaded->mMusic)
        {
            delete loaded;
            // With no soundfont found at init, the failure is put down to the missing font; with
            // one, to the file.
            return mSoundFont.empty() ? SoundResult::NoSoundFont : SoundResult::Format;
        }
    }
    else
    {
        // Decoded whole, so that it can play on any channel (see the header).
        loaded->mChunk = Mix_LoadWAV(path.c_str());
        if (!loaded->mChunk)
        {
            delete loaded;
            return SoundResult::Format;
        }
    }

    std::lock_guard<std::mutex> lock(mMutex);
    // The handle becomes live for the other calls only once it is in the set.
    mSounds.insert(loaded);
    *sound = loaded;
    return SoundResult::Ok;
}

float SoundSystem::gainOf(Sound* sound)
{
    std::lock_guard<std::mutex> lock(mMutex);
    // Gives 0 for a handle not in mSounds. A sound already handed over for release still reports
    // its gain.
    return sound && mSounds.count(sound) ? sound->mGain : 0.0f;
}

int SoundSystem::mixerVolume(float gain)
{
    const float clamped = gain < 0.0f ? 0.0f : gain > 1.0f ? 1.0f : gain;
    // Clamps to 0..1 and rounds to the mixer's scale. With MIX_MAX_VOLUME at 128, gain 0.5 gives
    // 64 and 0.3 gives int(38.9) = 38.
    return static_cast<int>(clamped * MIX_MAX_VOLUME + 0.5f);
}

SoundResult SoundSystem::setGain(Sound* sound, float gain)
{
    if (!mInitialised)
        return SoundResult::NotInitialised;
    if (!isLive(sound))
        return SoundResult::InvalidHandle;
    std::vector<int> channels;
    bool music = false;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // The gain is stored unclamped for later plays and applied now to every channel the sound
        // occupies. Music volume is global, so it changes only while this sound owns the music.
        sound->mGain = gain;
        for (size_t i = 0; i < mChannelOwner.size(); ++i)
            if (mChannelOwner[i] == sound)
                channels.push_back(static_cast<int>(i));
        music = mMusicOwner == sound;
    }
    // The mixer is called without our lock held (it calls back into us).
    for (int channel : channels)
        Mix_Volume(channel, mixerVolume(gain));
    if (music)
        Mix_VolumeMusic(mixerVolume(gain));
    return SoundResult::Ok;
}

SoundResult SoundSystem::playSound(Sound* sound)
{
    if (!mInitialised)
        return SoundResult::NotInitialised;
    if (!isLive(sound))
        return SoundResult::InvalidHandle;

    if (sound->mMusic)
    {
        // One music channel: whatever song plays gives way.
        Mix_HaltMusic();
        {
            // The owner is set after the halt because the halt runs musicFinished, which clears
            // mMusicOwner. Set before it, the new sound would lose its booking and its playing
            // count.
            std::lock_guard<std::mutex> lock(mMutex);
            mMusicOwner = sound;
            ++sound->mPlaying;
        }
        Mix_VolumeMusic(mixerVolume(sound->mGain));
        // For music, loops -1 repeats for ever and 1 plays once. The channel call below counts
        // extra repeats, so 0 there plays once.
        if (Mix_PlayMusic(sound->mMusic, sound->mLoop ? -1 : 1) != 0)
        {
            std::lock_guard<std::mutex> lock(mMutex);
            // The booking is undone only if no hook has already cleared it.
            if (mMusicOwner == sound)
            {
                mMusicOwner = nullptr;
                --sound->mPlaying;
            }
            return SoundResult::Internal;
        }
        return SoundResult::Ok;
    }

    // The channel is claimed before it starts, so that even a sample that
    // ends within the mixer's first buffer is seen to finish.
    int channel = -1;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // The lowest free channel is taken. When all channels are booked, the call fails with
        // ChannelAlloc.
        for (size_t i = 0; i < mChannelOwner.size(); ++i)
        {
            if (!mChannelOwner[i])
            {
                channel = static_cast<int>(i);
                break;
            }
        }
        if (channel < 0)
            return SoundResult::ChannelAlloc;
        mChannelOwner[channel] = sound;
        ++sound->mPlaying;
    }
    Mix_Volume(channel, mixerVolume(sound->mGain));
    if (Mix_PlayChannel(channel, sound->mChunk, sound->mLoop ? -1 : 0) < 0)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mChannelOwner[channel] == sound)
        {
            mChannelOwner[channel] = nullptr;
            --sound->mPlaying;
        }
        return SoundResult::Internal;
    }
    return SoundResult::Ok;
}

SoundResult SoundSystem::releaseSound(Sound* sound)
{
    if (!mInitialised)
        return SoundResult::NotInitialised;
    if (!isLive(sound))
        return SoundResult::InvalidHandle;
    // Halts every channel the sound plays on, then frees it at once. Sounds already handed over
    // are refused by isLive.
    freeNow(sound);
    return SoundResult::Ok;
}

SoundResult SoundSystem::releaseSoundWhenFinished(Sound* sound)
{
    if (!mInitialised)
        return SoundResult::NotInitialised;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // A second hand-over is InvalidHandle, like an unknown handle. A looping sound never
        // finishes, so it stays until close frees it.
        if (!sound || !mSounds.count(sound) || sound->mReleaseWhenFinished)
            return SoundResult::InvalidHandle;
        sound->mReleaseWhenFinished = true;
        if (sound->mPlaying > 0)
            return SoundResult::Ok;  // the reaper frees it after its last channel
    }
    // A sound that is not playing would never be queued by a hook, so it is freed here.
    freeNow(sound);
    return SoundResult::Ok;
}

bool SoundSystem::isLive(Sound* sound)
{
    std::lock_guard<std::mutex> lock(mMutex);
    // A handed-over sound counts as gone for play, gain and release calls, even though it may
    // still be sounding.
    return sound && mSounds.count(sound) && !sound->mReleaseWhenFinished;
}

void SoundSystem::freeNow(Sound* sound)
{
    // Channels are collected under the lock and halted without it: each halt runs channelFinished,
    // which takes mMutex again. The sound here is either not handed over or plays on no channel,
    // so the hooks never queue it for the reaper.
    std::vector<int> channels;
    bool music = false;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        for (size_t i = 0; i < mChannelOwner.size(); ++i)
            if (mChannelOwner[i] == sound)
                channels.push_back(static_cast<int>(i));
        music = mMusicOwner == sound;
    }
    // Halting reports each channel as finished, which clears it above.
    for (int channel : channels)
        Mix_HaltChannel(channel);
    if (music)
        Mix_HaltMusic();
    if (sound->mChunk)
        Mix_FreeChunk(sound->mChunk);
    if (sound->mMusic)
        Mix_FreeMusic(sound->mMusic);
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // Erased only after its data is freed, so counts include it until then.
        mSounds.erase(sound);
    }
    delete sound;
}

void SoundSystem::reaperLoop()
{
    // Holds mMutex except while freeing; the wait releases it until a sound is queued or close
    // asks the loop to stop.
    std::unique_lock<std::mutex> lock(mMutex);
    for (;;)
    {
        mWake.wait(lock, [this] { return mStopReaper || !mFinished.empty(); });
        // The stop request is checked first, so sounds still queued at close are left for close to
        // free.
        if (mStopReaper)
            return;
        Sound* sound = mFinished.front();
        mFinished.pop_front();
        // Mixer calls are made without our lock, as elsewhere, because the mixer may call back
        // into the hooks that take it.
        lock.unlock();
        if (sound->mChunk)
            Mix_FreeChunk(sound->mChunk);
        if (sound->mMusic)
            Mix_FreeMusic(sound->mMusic);
        lock.lock();
        mSounds.erase(sound);
        delete sound;
    }
}

// Runs on the mixer's thread, or inside a halt on ours, with the mixer
// locked: it only books the channel as free and wakes the reaper.
void SoundSystem::channelFinished(int channel)
{
    std::lock_guard<std::mutex> lock(mMutex);
    // Channel numbers outside the table are ignored, such as a report arriving after close cleared
    // it.
    if (channel < 0 || channel >= static_cast<int>(mChannelOwner.size()))
        return;
    Sound* sound = mChannelOwner[channel];
    mChannelOwner[channel] = nullptr;
    // Only the last channel to finish for a handed-over sound queues it, so each sound is queued
    // once.
    if (sound && --sound->mPlaying == 0 && sound->mReleaseWhenFinished)
    {
        mFinished.push_back(sound);
        mWake.notify_one();
    }
}

void SoundSystem::musicFinished()
{
    std::lock_guard<std::mutex> lock(mMutex);
    // Only one song plays at a time, so the whole music booking is cleared.
    Sound* sound = mMusicOwner;
    mMusicOwner = nullptr;
    if (sound && --sound->mPlaying == 0 && sound->mReleaseWhenFinished)
    {
        mFinished.push_back(sound);
        mWake.notify_one();
    }
}

void SoundSystem::onChannelFinished(int channel)
{
    // Static because the mixer takes plain function pointers. After close gOpenSystem is null, so
    // late reports are dropped.
    if (SoundSystem* system = gOpenSystem.load())
        system->channelFinished(channel);
}

void SoundSystem::onMusicFinished()
{
    if (SoundSystem* system = gOpenSystem.load())
        system->musicFinished();
}

int SoundSystem::loadedSoundCount()
{
    std::lock_guard<std::mutex> lock(mMutex);
    // Includes sounds handed over but not yet freed by the reaper.
    return static_cast<int>(mSounds.size());
}

int SoundSystem::playingChannelCount()
{
    std::lock_guard<std::mutex> lock(mMutex);
    // The music counts as one playing channel.
    int count = mMusicOwner ? 1 : 0;
    for (Sound* owner : mChannelOwner)
        if (owner)
            ++count;
    return count;
}

bool SoundSystem::isPlaying(Sound* sound)
{
    std::lock_guard<std::mutex> lock(mMutex);
    // Also true for a handed-over sound that is still sounding.
    return sound && mSounds.count(sound) && sound->mPlaying > 0;
}

const char* SoundSystem::errorString(SoundResult result, const std::string& language)
{
    // Only the exact string "ITA" selects Italian; any other language gets English.
    const bool italian = language == "ITA";
    for (const ErrorText& text : kErrorTexts)
        if (text.result == result)
            return italian ? text.italian : text.english;
    return italian ? "Errore audio sconosciuto." : "Unknown sound error.";
}
