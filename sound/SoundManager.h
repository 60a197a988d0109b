#pragma once

#include "platform/SoundResult.h"

#include <map>
#include <set>
#include <string>

class Sound;
class SoundSystem;

// Every piece of music and every sound effect of the game. Each sound is
// loaded from "./suoni/" when it is to be played and starts at once on a
// free channel; music loops until it is released, effects play once. A
// file that is missing or cannot be played is named in one "FMOD errors:"
// box, the first time its sound is asked for; the game goes on without it.
class SoundManager
{
public:
    SoundManager();
    ~SoundManager();

    void playItalianAnthem();
    void playEnglishAnthem();
    void releaseAnthem();
    void playAtmosphere();
    void releaseAtmosphere();
    void playChampions();
    void releaseChampions();
    void playClick();
    void releaseEffect();
    void playGoal();
    void playKickOff();

    // The loudness of the music (anthems, atmosphere, champions) and of
    // the effects (click, goal cry, whistle), 0 to 1: applied to what
    // plays now and to everything started later.
    void setMusicGain(float gain);
    void setEffectsGain(float gain);

    // How often each file of "./suoni/" has been started, by file name.
    int timesStarted(const std::string& file) const;

    bool mGoalLoaded;
    bool mKickOffLoaded;
    SoundSystem* mSystem;
    Sound* mEffect;
    Sound* mAtmosphere;
    Sound* mAnthem;
    Sound* mChampions;

private:
    float mMusicGain = 1.0f;
    float mEffectsGain = 1.0f;
    std::map<std::string, int> mStarts;
    std::set<std::string> mReportedFiles;
    void streamAndPlay(const char* file, Sound*& stream);
    void sampleAndPlay(const char* file);
    void release(Sound*& sound);
    void reportFile(const std::string& file, SoundResult result);
    void report(SoundResult result);
};
