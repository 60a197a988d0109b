#include "hud/ShotGuideView.h"

#include "app/Application.h"
#include "guide/ShotForecast.h"
#include "hud/GrassShape.h"
#include "match/AimingRig.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/PlayerMoves.h"
#include "match/Rendering.h"
#include "match/Seats.h"
#include "match/SelectedFigure.h"
#include "motion/MovingBody.h"
#include "rules/Referee.h"

#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <algorithm>
#include <cstring>

const char* const ShotGuideView::kObjectName = "GuidaTiro";
const char* const ShotGuideView::kNodeName = "GuidaTiroNode";
const char* const ShotGuideView::kOverlayName = "Flickpit/GuidaTiro";

namespace
{
using Places = ShotPrediction::Places;
using FirstTouch = ShotPrediction::FirstTouch;

// Before the marker first runs, the guide shows a flick of middle power.
constexpr int kFirstPower = 50;

// The ways' width, the bars across them, and how far above the grass they
// lie, in world units; a way is drawn through places this far apart
// (pitch units).
constexpr float kWayWidth = 70.0f;
constexpr float kBallWayWidth = 90.0f;
constexpr float kBarWidth = 240.0f;
constexpr float kBarLength = 50.0f;
constexpr float kAboveGrass = 14.0f;
constexpr float kWayStep = 0.8f;
constexpr float kNoLength = 1e-6f;
// The ball's first stretch ends where its way first turns this much, or
// after this many pitch units.
constexpr float kTurnCosine = 0.985f;
constexpr float kFirstStretchLength = 10.0f;

const Ogre::ColourValue kFigureWay(1.0f, 0.86f, 0.2f, 0.85f);
const Ogre::ColourValue kBallWay(1.0f, 1.0f, 1.0f, 0.95f);
const Ogre::ColourValue kBallTouched(0.3f, 1.0f, 0.35f, 0.95f);
const Ogre::ColourValue kTeamMateTouched(0.85f, 0.9f, 1.0f, 0.95f);
const Ogre::ColourValue kFoul(1.0f, 0.15f, 0.1f, 0.95f);
// The words: as the reason line under a decision, or red for a foul.
const Ogre::ColourValue kWordTop(1.0f, 0.9f, 0.55f);
const Ogre::ColourValue kWordBottom(1.0f, 0.82f, 0.3f);
const Ogre::ColourValue kFoulWordTop(1.0f, 0.35f, 0.3f);
const Ogre::ColourValue kFoulWordBottom(0.9f, 0.1f, 0.05f);
const Ogre::ColourValue kWordShadow(0.0f, 0.0f, 0.0f, 0.8f);
constexpr float kWordHeight = 24.0f;
constexpr float kWordWidth = 420.0f;
constexpr float kShadowOffset = 2.0f;
// Over the match, under the referee's box and the menus.
constexpr unsigned short kWordsZOrder = 300;

struct Words
{
    const char* english;
    const char* italian;
};
enum Word
{
    kFoulWord,
    kTeamMateWord,
    kMissWord,
    kGoalWord,
    kOutWord,
    kPostWord
};
const Words kWords[] = {
    {"FOUL", "FALLO"},
    {"team-mate", "compagno"},
    {"No figure touched the ball", "Nessuna pedina ha toccato la palla"},
    {"GOAL!", "GOL!"},
    {"OUT", "FUORI"},
    {"POST", "PALO"},
};

std::string wordOf(Word word)
{
    return app.mLanguage == "ENG" ? kWords[word].english : kWords[word].italian;
}

Ogre::SceneManager* scene()
{
    return app.mSceneMgr;
}

Ogre::Vector3 worldOf(const Ogre::Vector3& pitchPlace)
{
    return app.mRendering->mFieldNode->_getFullTransform() * pitchPlace;
}

// A bar across the way at `at`, facing along `from` to `at`.
void bar(Ogre::ManualObject* shape, const Ogre::Vector3& from, const Ogre::Vector3& at,
         const Ogre::ColourValue& colour, float y)
{
    Ogre::Vector3 along = at - from;
    along.y = 0;
    if (along.squaredLength() < kNoLength)
        along = Ogre::Vector3::UNIT_Z;
    along.normalise();
    GrassShape::band(shape, at - along * (kBarLength / 2), at + along * (kBarLength / 2), kBarWidth,
                     colour, y);
}

// The way through `places` (pitch-local), in world places a step apart.
std::vector<Ogre::Vector3> wayThrough(const std::vector<Ogre::Vector3>& places)
{
    std::vector<Ogre::Vector3> way;
    for (const Ogre::Vector3& place : places)
        if (way.empty() || place.distance(way.back()) >= kWayStep)
            way.push_back(place);
    if (!places.empty() && way.back() != places.back())
        way.push_back(places.back());
    for (Ogre::Vector3& place : way)
        place = worldOf(place);
    return way;
}

void polyline(Ogre::ManualObject* shape, const std::vector<Ogre::Vector3>& way, float width,
              const Ogre::ColourValue& colour, float y)
{
    for (std::size_t i = 1; i < way.size(); ++i)
        GrassShape::band(shape, way[i - 1], way[i], width, colour, y);
}

// The places of the aimed body up to where it stops, and of the ball from
// its first move: up to where it stops, or only its first stretch.
std::vector<Ogre::Vector3> figurePlaces(const ShotPrediction& p)
{
    std::vector<Ogre::Vector3> places;
    for (const Places& at : p.ticks)
        places.push_back(at.figure);
    return places;
}

std::vector<Ogre::Vector3> ballPlaces(const ShotPrediction& p, bool full)
{
    std::vector<Ogre::Vector3> places;
    if (p.ballAimed || p.ballMovesTick < 0)
        return places;
    places.push_back(p.ticks[std::size_t(std::max(0, p.ballMovesTick - 1))].ball);
    float length = 0.0f;
    Ogre::Vector3 heading = Ogre::Vector3::ZERO;
    for (std::size_t i = std::size_t(p.ballMovesTick); i < p.ticks.size(); ++i)
    {
        const Ogre::Vector3 at = p.ticks[i].ball;
        Ogre::Vector3 step = at - places.back();
        const float stepLength = step.length();
        if (stepLength < kNoLength)
            continue;
        step /= stepLength;
        if (!full && heading != Ogre::Vector3::ZERO &&
            (heading.dotProduct(step) < kTurnCosine || length > kFirstStretchLength))
            break;
        if (heading == Ogre::Vector3::ZERO)
            heading = step;
        length += stepLength;
        places.push_back(at);
    }
    return places;
}

bool playedHere(const std::string& side)
{
    return !app.mSeats || app.mSeats->whoPlays(side) == Seats::Who::kYou;
}
} // namespace

ShotGuideView::ShotGuideView() = default;

ShotGuideView::~ShotGuideView() = default;

bool ShotGuideView::follow()
{
    const Options::ShotGuide level = app.mOptions.shotGuide;
    Match& match = Match::shown();
    MovingBody* body = match.selection ? match.selection->getBody() : nullptr;
    const bool aiming = match.phase == GamePhase::kAim || match.phase == GamePhase::kPower;
    const std::string side = match.referee->getAttackingTeam();
    if (level == Options::ShotGuide::kOff || !aiming || !body || !AimingRig::exists(match) ||
        !playedHere(side))
    {
        remove();
        return false;
    }
    if (!mForecast)
        mForecast = std::make_unique<ShotForecast>(match);

    // The way the flick takes and its power, as Space would take them now.
    match.scene->getRootSceneNode()->_update(true, false);
    const Ogre::Vector3 facing = AimingRig::facing(match);
    const int power = powerShown(side, match.selection->isAway());
    mPower = power;
    const bool full = level == Options::ShotGuide::kFull;
    // A tick that foresees the flick shown foresees no other.
    const bool foreseenBefore = mForecast->hasForeseen(facing, power);
    const long long generation = mForecast->generation();
    const ShotPrediction& prediction = mForecast->foresee(facing, power);
    draw(prediction, full);
    placeWords();
    if (foreseenBefore && generation == mForecast->generation())
        foreseeAhead(facing, power);
    return true;
}

int ShotGuideView::powerShown(const std::string& side, bool away)
{
    Ogre::SceneNode* marker = app.mRendering->mPowerMarkerNode;
    if (Match::shown().phase == GamePhase::kPower && marker)
        mLastPower[side] = PlayerMoves::powerFromMarker(marker->getPosition().x, away);
    const auto last = mLastPower.find(side);
    return last == mLastPower.end() ? kFirstPower : last->second;
}

// While the aim stands still, the powers next to the one shown are
// foreseen ahead of the marker, nearest first.
void ShotGuideView::foreseeAhead(const Ogre::Vector3& facing, int power)
{
    int budget = kForecastsPerTick;
    std::vector<int> powers = ShotForecast::reachablePowers();
    std::stable_sort(powers.begin(), powers.end(),
                     [power](int a, int b) { return std::abs(a - power) < std::abs(b - power); });
    for (int next : powers)
    {
        if (budget == 0)
            return;
        if (mForecast->hasForeseen(facing, next))
            continue;
        mForecast->foresee(facing, next);
        --budget;
    }
}

void ShotGuideView::draw(const ShotPrediction& prediction, bool full)
{
    // The same flick is not drawn again: a forecast stays where it is kept
    // until the match changes.
    if (mShown && full == mDrawnFull && &prediction == mDrawnFrom &&
        mForecast->generation() == mDrawnGeneration)
        return;
    mDrawn = prediction;
    mDrawnFrom = &prediction;
    mDrawnGeneration = mForecast->generation();
    mDrawnFull = full;
    mShown = true;

    Ogre::ManualObject* shape = GrassShape::begin(scene(), kObjectName, kNodeName);
    const float y = GrassShape::grassHeight(scene()) + kAboveGrass;
    mBallWay = ballPlaces(prediction, full);
    const std::vector<Ogre::Vector3> figureWay = wayThrough(figurePlaces(prediction));
    const std::vector<Ogre::Vector3> ballWay = wayThrough(mBallWay);
    polyline(shape, figureWay, kWayWidth, prediction.ballAimed ? kBallWay : kFigureWay, y);
    if (figureWay.size() >= 2)
        bar(shape, figureWay[figureWay.size() - 2], figureWay.back(), kFigureWay, y + 2.0f);

    makeOverlay();
    const FirstTouch touch = prediction.firstTouch;
    if (touch != FirstTouch::kNothing && !prediction.ballAimed)
    {
        const std::size_t at = std::size_t(prediction.firstTouchTick);
        const Ogre::Vector3 touchPlace = prediction.ticks[std::min(at, prediction.ticks.size() - 1)].figure;
        const Ogre::ColourValue colour = touch == FirstTouch::kBall       ? kBallTouched
                                         : touch == FirstTouch::kTeamMate ? kTeamMateTouched
                                                                          : kFoul;
        const Ogre::Vector3 before = prediction.ticks[at > 0 ? at - 1 : 0].figure;
        bar(shape, worldOf(before), worldOf(touchPlace), colour, y + 3.0f);
        mTouchPlace = touchPlace;
    }
    else
    {
        mTouchPlace = prediction.ticks.empty() ? Ogre::Vector3::ZERO : prediction.ticks.back().figure;
    }
    // The ball's way lies over the figure's.
    polyline(shape, ballWay, kBallWayWidth, kBallWay, y + 4.0f);
    const std::vector<Ogre::Vector3> endPath =
        prediction.ballAimed ? figurePlaces(prediction) : mBallWay;
    mEndPlace = endPath.empty() ? Ogre::Vector3::ZERO : endPath.back();
    shape->end();
}

// The words follow the camera every tick, over their places on the pitch.
void ShotGuideView::placeWords()
{
    label(mTouchText, mTouchShadow, touchLabel(), mTouchPlace,
          !mDrawn.ballAimed && mDrawn.firstTouch == FirstTouch::kOpponent);
    label(mEndText, mEndShadow, endLabel(), mEndPlace, false);
}

std::string ShotGuideView::touchLabel() const
{
    if (!mShown || mDrawn.ballAimed)
        return "";
    switch (mDrawn.firstTouch)
    {
    case FirstTouch::kOpponent:
        return wordOf(kFoulWord);
    case FirstTouch::kTeamMate:
        return wordOf(kTeamMateWord);
    case FirstTouch::kNothing:
        return mDrawn.ballMovesTick < 0 ? wordOf(kMissWord) : "";
    case FirstTouch::kBall:
        break;
    }
    return "";
}

std::string ShotGuideView::endLabel() const
{
    // The ball's end is named only where the guide shows it.
    if (!mShown || (!mDrawnFull && !mDrawn.ballAimed) || mDrawn.foul)
        return "";
    if (mDrawn.goal)
        return wordOf(kGoalWord);
    if (mDrawn.out)
        return wordOf(kOutWord);
    if (mDrawn.postTick >= 0)
        return wordOf(kPostWord);
    return "";
}

void ShotGuideView::makeOverlay()
{
    if (mOverlay)
        return;
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    mOverlay = overlays.create(kOverlayName);
    auto* panel = static_cast<Ogre::OverlayContainer*>(
        overlays.createOverlayElement("Panel", std::string(kOverlayName) + "/Pannello"));
    panel->setMetricsMode(Ogre::GMM_RELATIVE);
    panel->setDimensions(1, 1);
    mOverlay->add2D(panel);
    // Each word has a dark shadow under it, to read on grass and boards.
    const char* names[] = {"/Tocco", "/Esito"};
    Ogre::TextAreaOverlayElement** texts[] = {&mTouchText, &mEndText};
    Ogre::TextAreaOverlayElement** shadows[] = {&mTouchShadow, &mEndShadow};
    for (int i = 0; i < 2; ++i)
        for (bool shadow : {true, false})
        {
            auto* text = static_cast<Ogre::TextAreaOverlayElement*>(overlays.createOverlayElement(
                "TextArea", std::string(kOverlayName) + names[i] + (shadow ? "/Ombra" : "")));
            text->setMetricsMode(Ogre::GMM_PIXELS);
            text->setFontName("Flickpit/Stretto");
            text->setCharHeight(kWordHeight);
            text->setDimensions(kWordWidth, kWordHeight);
            text->setAlignment(Ogre::TextAreaOverlayElement::Center);
            if (shadow)
                text->setColour(kWordShadow);
            panel->addChild(text);
            *(shadow ? shadows[i] : texts[i]) = text;
        }
    mOverlay->setZOrder(kWordsZOrder);
}

namespace
{
// A figure's height in the world: the words stand above the figures.
float figureHeight()
{
    MovingBody* figure = app.mRendering->mcStopper;
    if (!figure || figure->getNode()->numAttachedObjects() == 0)
        return 0.0f;
    return figure->getNode()->getAttachedObject(0)->getWorldBoundingBox(true).getSize().y;
}
} // namespace

// The word stands over the place on screen, in the reason line's colours
// (red for a foul); nothing when the place is behind the camera.
void ShotGuideView::label(Ogre::TextAreaOverlayElement* text, Ogre::TextAreaOverlayElement* shadow,
                          const std::string& caption, const Ogre::Vector3& pitchPlace, bool foul)
{
    Ogre::Camera* camera = app.mViewport ? app.mViewport->getCamera() : nullptr;
    const Ogre::Vector3 above = worldOf(pitchPlace) + Ogre::Vector3(0, figureHeight(), 0);
    const Ogre::Vector3 eye = camera ? camera->getViewMatrix() * above : Ogre::Vector3::ZERO;
    if (caption.empty() || !camera || eye.z >= 0)
    {
        text->hide();
        shadow->hide();
        return;
    }
    const Ogre::Vector3 ndc = camera->getProjectionMatrix() * eye;
    const float x = (ndc.x + 1) / 2 * float(app.mViewport->getActualWidth());
    const float y = (1 - ndc.y) / 2 * float(app.mViewport->getActualHeight()) - kWordHeight;
    text->setCaption(caption);
    text->setColourTop(foul ? kFoulWordTop : kWordTop);
    text->setColourBottom(foul ? kFoulWordBottom : kWordBottom);
    text->setPosition(x, y);
    shadow->setCaption(caption);
    shadow->setPosition(x + kShadowOffset, y + kShadowOffset);
    shadow->show();
    text->show();
    mOverlay->show();
}

void ShotGuideView::remove()
{
    mShown = false;
    if (mOverlay)
        mOverlay->hide();
    GrassShape::remove(app.mSceneMgr, kObjectName, kNodeName);
}

bool ShotGuideView::isShown() const
{
    return mShown && app.mSceneMgr && app.mSceneMgr->hasManualObject(kObjectName);
}
