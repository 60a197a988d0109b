#pragma once

#include "guide/ShotForecast.h"
#include "guide/ShotPrediction.h"
#include "match/TrialMatch.h"

#include <OgreVector.h>

#include <memory>
#include <string>
#include <vector>

// Watches the shown match and, for every flick, checks the shot guide's
// forecast against the shot that really follows: the forecast is made from
// the match as it stood when the power marker started (the aim is final
// then) for the facing and power the flick takes, and every tick of the
// real shot must put the aimed body and the ball where the forecast put
// them, bit for bit, and so must the referee's judgement. Install it once
// the match is set up; the match's owner clears its tick listener.
class ForecastCheck
{
public:
    explicit ForecastCheck(std::string matchName);
    ~ForecastCheck();

    ForecastCheck(const ForecastCheck&) = delete;
    ForecastCheck& operator=(const ForecastCheck&) = delete;

    int flicksChecked() const { return mFlicks; }
    // What the forecasts foresaw, to show the flicks checked were of every kind.
    int goals = 0;
    int outs = 0;
    int fouls = 0;
    int posts = 0;
    // One line for every flick whose shot went otherwise than foreseen.
    std::vector<std::string> failures;

private:
    void powerStarted();
    void flicked(float markerX);
    void afterTick();
    void compareJudged();

    std::string mName;
    std::unique_ptr<TrialMatch> mHeld;
    std::unique_ptr<ShotForecast> mForecast;
    std::unique_ptr<ShotForecast> mOnTheMatch;
    Ogre::Vector3 mFacing = Ogre::Vector3::ZERO;
    bool mHeldNow = false;

    // The shot being watched.
    bool mWatching = false;
    ShotPrediction mExpected;
    MovingBody* mAimed = nullptr;
    ShotPrediction::Places mLaunchedFrom;
    std::size_t mTick = 0;
    int mFlicks = 0;
    bool mFailed = false;
};
