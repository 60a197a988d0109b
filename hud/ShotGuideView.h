#pragma once

#include "guide/ShotPrediction.h"

#include <OgreVector.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
class ManualObject;
class Overlay;
class TextAreaOverlayElement;
}
class ShotForecast;

// The shot guide on the pitch while the player here aims: the aimed
// figure's way to where it stops, what it touches first (the ball in
// green, a team-mate in white, an opponent's figure before the ball in red
// with the word for the foul), and the ball's way after it: its first
// stretch at Guide, all of it at Full with a goal, an out or a post named.
// It shows the flick at the power the marker stands at, or before the
// marker runs at the power last used. What it shows comes from the shot
// forecast, run on a match of its own: the guide never moves a body.
class ShotGuideView
{
public:
    ShotGuideView();
    ~ShotGuideView();

    // One tick: the guide follows the aim and the marker, or goes away.
    // False when it shows nothing: the options turn it off, or the side
    // is not played here (the aim line shows the way then).
    bool follow();
    void remove();
    bool isShown() const;

    // What the guide shows now (nullptr while it shows nothing).
    const ShotPrediction* shownPrediction() const { return mShown ? &mDrawn : nullptr; }
    // The words shown beside the way: at the first touch, at the ball's end.
    std::string touchLabel() const;
    std::string endLabel() const;
    // The power of the flick shown.
    int power() const { return mPower; }
    // The ball's way as drawn (pitch-local places).
    const std::vector<Ogre::Vector3>& ballWayShown() const { return mBallWay; }

    // At most this many flicks are foreseen a tick; while the aim stands
    // still the other powers the marker reaches are foreseen ahead of it.
    static constexpr int kForecastsPerTick = 1;

    static const char* const kObjectName;
    static const char* const kNodeName;
    static const char* const kOverlayName;

private:
    int powerShown(const std::string& side, bool away);
    void foreseeAhead(const Ogre::Vector3& facing, int power);
    void draw(const ShotPrediction& prediction, bool full);
    void label(Ogre::TextAreaOverlayElement* text, Ogre::TextAreaOverlayElement* shadow,
               const std::string& caption, const Ogre::Vector3& pitchPlace, bool foul);
    void makeOverlay();
    void placeWords();

    std::unique_ptr<ShotForecast> mForecast;
    // The power each side last flicked with (the marker's last place).
    std::map<std::string, int> mLastPower;
    ShotPrediction mDrawn;
    bool mShown = false;
    bool mDrawnFull = false;
    // The forecast drawn, as the forecast keeps it.
    const ShotPrediction* mDrawnFrom = nullptr;
    long long mDrawnGeneration = -1;
    int mPower = 0;
    std::vector<Ogre::Vector3> mBallWay;
    Ogre::Vector3 mTouchPlace = Ogre::Vector3::ZERO;
    Ogre::Vector3 mEndPlace = Ogre::Vector3::ZERO;
    Ogre::Overlay* mOverlay = nullptr;
    Ogre::TextAreaOverlayElement* mTouchText = nullptr;
    Ogre::TextAreaOverlayElement* mEndText = nullptr;
    Ogre::TextAreaOverlayElement* mTouchShadow = nullptr;
    Ogre::TextAreaOverlayElement* mEndShadow = nullptr;
};
