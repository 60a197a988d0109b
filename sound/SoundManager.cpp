#include "sound/SoundManager.h"

#include "platform/MessageBox.h"
#include "platform/SoundSystem.h"

#include <string>

namespace
{
const char* const kFolder = "./suoni/";
const char* const kAtmosphere = "atmosphere.mp3";
const char* const kGoal = "goal.mp3";
const char* const kKickOff = "kickoff.mp3";
const char* const kClick = "click.wav";
const char* const kChampions = "champions.mp3";
const char* const kItalianAnthem = "itaAnthem.mid";
const char* const kEnglishAnthem = "engAnthem.mid";

const char* const kErrorCaption = "FMOD errors:";
const int kChannels = 100;
}

SoundManager::SoundManager()
    : mGoalLoaded(false),
      mKickOffLoaded(false),
      mSystem(nullptr),
      mEffect(nullptr),
      mAtmosphere(nullptr),
      mAnthem(nullptr),
      mChampions(nullptr)
{
    // Not checked: without a sound card the system still comes up on a
    // silent output, and a box at every start would hold up the game.
    SoundSystem::create(&mSystem);
    if (mSystem)
        mSystem->init(kChannels);
}

SoundManager::~SoundManager()
{
    if (mSystem)
    {
        mSystem->close();
        mSystem->release();
    }
}

void SoundManager::playItalianAnthem()
{
    streamAndPlay(kItalianAnthem, mAnthem);
}

void SoundManager::playEnglishAnthem()
{
    streamAndPlay(kEnglishAnthem, mAnthem);
}

void SoundManager::releaseAnthem()
{
    errorCheck(mSystem->releaseSound(mAnthem));
    mAnthem = nullptr;
}

void SoundManager::playAtmosphere()
{
    streamAndPlay(kAtmosphere, mAtmosphere);
}

void SoundManager::releaseAtmosphere()
{
    errorCheck(mSystem->releaseSound(mAtmosphere));
    mAtmosphere = nullptr;
    mGoalLoaded = mKickOffLoaded = false;
}

void SoundManager::playChampions()
{
    streamAndPlay(kChampions, mChampions);
}

void SoundManager::playClick()
{
    sampleAndPlay(kClick);
}

void SoundManager::releaseEffect()
{
    errorCheck(mSystem->releaseSound(mEffect));
    mEffect = nullptr;
    mGoalLoaded = mKickOffLoaded = false;
}

void SoundManager::playGoal()
{
    if (mGoalLoaded)
        releaseEffect();
    sampleAndPlay(kGoal);
    mGoalLoaded = true;
}

void SoundManager::playKickOff()
{
    // The first whistle after a goal cuts the goal cry short.
    if (mGoalLoaded)
        releaseEffect();
    sampleAndPlay(kKickOff);
    mKickOffLoaded = true;
}

int SoundManager::timesStarted(const std::string& file) const
{
    auto it = mStarts.find(file);
    return it == mStarts.end() ? 0 : it->second;
}

void SoundManager::streamAndPlay(const char* file, Sound*& stream)
{
    ++mStarts[file];
    std::string path = std::string(kFolder) + file;
    errorCheck(mSystem->createStream(path, SoundMode::Loop, &stream));
    errorCheck(mSystem->playSound(stream));
}

void SoundManager::sampleAndPlay(const char* file)
{
    // The sample that held the slot may still be sounding (the two
    // whistles of a referee decision overlap): it is freed once it ends.
    Sound* previous = mEffect;
    ++mStarts[file];
    std::string path = std::string(kFolder) + file;
    errorCheck(mSystem->createSound(path, SoundMode::Default, &mEffect));
    errorCheck(mSystem->playSound(mEffect));
    if (previous)
        errorCheck(mSystem->releaseSoundWhenFinished(previous));
}

// A failed call costs only its sound: the box says why, and play goes on.
void SoundManager::errorCheck(SoundResult result)
{
    if (result != SoundResult::Ok)
        MessageBox::showError(kErrorCaption, SoundSystem::errorString(result));
}
