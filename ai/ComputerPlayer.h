#pragma once

#include "ai/ComputerHands.h"
#include "ai/LevelTable.h"
#include "ai/MatchCopy.h"
#include "ai/SeededRandom.h"
#include "ai/ShotPlan.h"
#include "ai/ShotSearch.h"
#include "match/SideController.h"

#include <OgreVector.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class MovingBody;

// The computer playing one side at a level. When it is its move it tries
// candidate moves on a copy of the match, a few each tick, and carries the
// best out as a player would, through the game's mouse and keyboard: it
// points at the figure and clicks it, turns it until the arrow points
// where it wants, stops the power marker at its power and flicks. It also
// answers the defensive and the goalkeeper questions and places its
// goalkeeper. Everything happens between two ticks and depends only on the
// match and its seed.
class ComputerPlayer : public SideController
{
public:
    ComputerPlayer(const std::string& side, Level level, std::uint32_t seed);

    void afterTick() override;
    // Whatever it was doing belonged to the last match.
    void newMatch() override;

    const std::string& side() const { return mSide; }
    // Moves chosen so far and candidates tried for them.
    int decisions() const { return mDecisions; }
    long long candidatesTried() const { return mCandidatesTried; }
    // Told after each choice, with the number of candidates it tried
    // (the benchmark times the decisions).
    std::function<void(int)> onDecision;

    // Candidates tried in one tick while it thinks.
    static constexpr int kTriesPerTick = 8;
    // Pauses that keep a human pace: before a move shows, before a turned
    // figure is flicked, before a question is answered.
    static constexpr int kThinkTicks = 40;
    static constexpr int kLookTicks = 15;
    static constexpr int kSettleTicks = 20;
    static constexpr int kAnswerTicks = 45;
    // How fast the arrow turns and the goalkeeper slides while it is seen.
    static constexpr float kTurnDegreesPerTick = 3.0f;
    static constexpr float kSlidePerTick = 0.5f;

private:
    enum class Intent
    {
        kShoot,
        kPlaceKeeper
    };

    void noticeNewPhase();
    void chooseMove();
    void startThinking(const std::vector<ShotPlan>& candidates, bool defensive);
    bool keepThinking();
    void pickPlannedFigure();
    void lookAnotherWay();
    ShotPlan carriedOut(const ShotPlan& plan);
    void aim();
    void stopMarker();
    void answerKeeperQuestion();
    void answerDefensiveQuestion();
    bool wantsToPlaceKeeper();
    void startKeeperPlacement();
    void placeKeeper();
    void chooseKeeperSpot(int tries);

    MovingBody* ownKeeper() const;
    bool defends(const Ogre::Vector3& ball) const;

    std::string mSide;
    LevelSettings mLevel;
    SeededRandom mRandom;
    MatchCopy mCopy{Match::shown()};
    ShotSearch mSearch;
    ComputerHands mHands;

    Intent mIntent = Intent::kShoot;
    bool mSearching = false;
    std::vector<ShotPlan> mRanked;
    ShotPlan mPlan;
    bool mClicked = false;
    int mViewsTried = 0;
    int mPhase = -1;
    int mWaited = 0;
    int mTurnedFor = -1;
    std::string mTurnOf;
    bool mKeeperPlacedThisTurn = false;
    Ogre::Vector3 mKeeperSpot;
    int mPlacementTries = 0;
    int mDecisions = 0;
    long long mCandidatesTried = 0;
};
