#include "sound/SoundManager.h"

#include "platform/MessageBox.h"
#include "platform/SoundSystem.h"

#include <filesystem>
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

// What went wrong, in English and in Italian: the box may open before the
// player has chosen a language.
std::string inBothLanguages(SoundResult result)
{
    return std::string(SoundSystem::errorString(result)) + "\n" +
           SoundSystem::errorString(result, "ITA");
}

// Where the game looks for a sound, as the box names it.
std::string placeOf(const std::string& file)
{
    std::error_code ignored;
    return std::filesystem::absolute(kFolder + file, ignored).lexically_normal().string();
}
} // namespace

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
    release(mAnthem);
}

void SoundManager::playAtmosphere()
{
    streamAndPlay(kAtmosphere, mAtmosphere);
}

void SoundManager::releaseAtmosphere()
{
    release(mAtmosphere);
    mGoalLoaded = mKickOffLoaded = false;
}

void SoundManager::playChampions()
{
    streamAndPlay(kChampions, mChampions);
}

void SoundManager::releaseChampions()
{
    release(mChampions);
}

void SoundManager::playClick()
{
    sampleAndPlay(kClick);
}

void SoundManager::releaseEffect()
{
    release(mEffect);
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

void SoundManager::setMusicGain(float gain)
{
    mMusicGain = gain;
    for (Sound* music : {mAnthem, mAtmosphere, mChampions})
        if (music)
            report(mSystem->setGain(music, gain));
}

void SoundManager::setEffectsGain(float gain)
{
    mEffectsGain = gain;
    if (mEffect)
        report(mSystem->setGain(mEffect, gain));
}

int SoundManager::timesStarted(const std::string& file) const
{
    auto it = mStarts.find(file);
    return it == mStarts.end() ? 0 : it->second;
}

void SoundManager::streamAndPlay(const char* file, Sound*& stream)
{
    ++mStarts[file];
    SoundResult loaded =
        mSystem->createStream(kFolder + std::string(file), SoundMode::Loop, &stream);
    if (loaded == SoundResult::Ok)
        loaded = mSystem->setGain(stream, mMusicGain);
    reportFile(file, loaded == SoundResult::Ok ? mSystem->playSound(stream) : loaded);
}

void SoundManager::sampleAndPlay(const char* file)
{
    // The sample that held the slot may still be sounding (the two
    // whistles of a referee decision overlap): it is freed once it ends.
    Sound* previous = mEffect;
    ++mStarts[file];
    SoundResult loaded =
        mSystem->createSound(kFolder + std::string(file), SoundMode::Default, &mEffect);
    if (loaded == SoundResult::Ok)
        loaded = mSystem->setGain(mEffect, mEffectsGain);
    reportFile(file, loaded == SoundResult::Ok ? mSystem->playSound(mEffect) : loaded);
    if (previous)
        report(mSystem->releaseSoundWhenFinished(previous));
}

void SoundManager::release(Sound*& sound)
{
    // A sound whose file could not be loaded was never made: there is
    // nothing to release, and its file has been reported already.
    if (sound)
        report(mSystem->releaseSound(sound));
    sound = nullptr;
}

// A failed call costs only its sound: the box says why, and play goes on.
// A file's trouble is told once, with the file's place, however often the
// match asks for its sound.
void SoundManager::reportFile(const std::string& file, SoundResult result)
{
    if (result != SoundResult::Ok && mReportedFiles.insert(file).second)
        MessageBox::showError(kErrorCaption, placeOf(file) + "\n" + inBothLanguages(result));
}

void SoundManager::report(SoundResult result)
{
    if (result != SoundResult::Ok)
        MessageBox::showError(kErrorCaption, inBothLanguages(result));
}
