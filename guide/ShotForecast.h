#pragma once

#include "guide/ShotPrediction.h"
#include "match/MatchListener.h"
#include "match/TrialMatch.h"

#include <OgreVector.h>

#include <cstdint>
#include <map>
#include <tuple>

// Foresees the flick the attacking side of a match is aiming: the same
// launch, ticks and referee the match will run once the flick comes, run
// on a match of its own, so what it foresees is what will happen, tick for
// tick. The match it foresees is only read. Foreseen flicks are kept while
// the match stands as it stood (the power marker reaches few powers);
// anything else that changes drops them.
class ShotForecast : private MatchListener
{
public:
    explicit ShotForecast(const Match& real);

    // The flick of the real match's selected body along the world `facing`
    // (as the aiming rig faces) at `power` (1 to 100).
    const ShotPrediction& foresee(const Ogre::Vector3& facing, int power);
    // Whether that flick has been foreseen already, as the match stood at
    // the last foresee.
    bool hasForeseen(const Ogre::Vector3& facing, int power) const;
    // Counts the times the match changed and what was foreseen was dropped.
    long long generation() const { return mGeneration; }

    // The distinct powers a flick can have: those the marker's places give.
    static const std::vector<int>& reachablePowers();

private:
    using Key = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, int>;
    static Key keyOf(const Ogre::Vector3& facing, int power);
    // A print of every body's place and turn, of the selection and the
    // phase: when it changes, what was foreseen no longer holds.
    std::uint64_t printOfReal() const;
    ShotPrediction run(const Ogre::Vector3& facing, int power);
    void forgetIfChanged();

    // What the copy's shot tells its watcher.
    void bodyStruck(MovingBody* striker, MovingBody* struck) override;
    void postStruck(MovingBody* body) override;

    TrialMatch mTrial;
    // The running prediction, while a flick is run on the copy.
    ShotPrediction* mRunning = nullptr;
    MovingBody* mAimed = nullptr;
    int mTick = 0;

    std::uint64_t mPrint = 0;
    std::map<Key, ShotPrediction> mForeseen;
    long long mGeneration = 0;
};
