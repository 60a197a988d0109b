#include "tests/support/ScriptedPlayer.h"

#include "app/Application.h"
#include "input/Questions.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/Seats.h"
#include "match/SelectedFigure.h"
#include "motion/MotionDriver.h"
#include "motion/MovingBody.h"
#include "platform/KeyCodes.h"
#include "rules/Referee.h"
#include "sound/SoundManager.h"
#include "tests/support/GameControls.h"

#include <Ogre.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace
{
// The marker strides half a unit a tick: looked at every kTicksPerFrame
// ticks it is near enough within this, looked at every tick within half a
// stride.
constexpr float kMarkerStride = 0.5f;
constexpr float kMarkerTolerance = ScriptedPlayer::kTicksPerFrame * kMarkerStride / 2 + 0.5f;
constexpr float kMarkerToleranceOnTicks = kMarkerStride / 2;
// The goalkeeper is sometimes chosen; a figure that cannot be picked is
// tried a few times before another is chosen.
constexpr int kKeeperChance = 8;
constexpr int kPickTries = 3;
// Aims: beside the goalkeeper, and the ball struck a little behind its
// middle (pitch-local units).
constexpr float kGoalCornerX = 5.0f;
constexpr float kContactOffset = 0.4f;
// A figure this well lined up (cosine) behind the ball is worth choosing.
constexpr float kLinedUp = 0.8f;
// Aiming and placing the goalkeeper move the mouse with the pointer held in
// the middle of the window.
const Ogre::Vector2 kMiddle(0.5f, 0.5f);

int score()
{
    return app.mReferee->mScoreOpenGL + app.mReferee->mScoreDirectX;
}

// The heading of a pitch-local direction, in the terms the aim turns by:
// the launch keeps a facing's x and scales its z by 3/4.
float headingOf(float dx, float dz)
{
    return Ogre::Math::ATan2(dx, dz / 0.75f).valueDegrees();
}
} // namespace

ScriptedPlayer::ScriptedPlayer(GameControls& game, unsigned seed)
    : mGame(game), mRandom(seed)
{
}

void ScriptedPlayer::prepare()
{
    if (!mMsBeforeFrame)
        app.mRendering->mTicker.setMaxTicksPerFrame(kTicksPerFrame);
}

bool ScriptedPlayer::playMatch(int maxFrames)
{
    prepare();
    while (mFrames < maxFrames)
    {
        if (gamePhase == GamePhase::kCeremony)
        {
            // A few frames of fireworks.
            if (!render(10))
                return false;
            if (onMoment)
                onMoment("ceremony");
            return true;
        }
        if (!step())
            return false;
    }
    return false;
}

void ScriptedPlayer::playOnTicks(std::function<long long()> msBeforeFrame)
{
    mMsBeforeFrame = std::move(msBeforeFrame);
    std::function<void()> before = app.mRendering->mAfterTick;
    app.mRendering->mAfterTick = [this, before] {
        if (before)
            before();
        ++mTicks;
        if (gamePhase == GamePhase::kCeremony && mCeremonyTick == 0)
            mCeremonyTick = mTicks;
        if (hasSomethingToDo())
        {
            mDue = true;
            app.mRendering->mTicker.holdRestOfFrame();
        }
    };
}

bool ScriptedPlayer::hasSomethingToDo()
{
    if (!playsNow())
        return false;
    switch (gamePhase)
    {
    case GamePhase::kChooseFigure:
    case GamePhase::kAim:
    case GamePhase::kKeeperQuestion:
    case GamePhase::kPlaceKeeper:
        return true;
    case GamePhase::kPower:
        return markerNearTarget(kMarkerToleranceOnTicks);
    case GamePhase::kCeremony:
        // The match is over: the frame ends on its last tick, so that what
        // it ended with can be looked at.
        return true;
    default:
        return false;
    }
}

bool ScriptedPlayer::render(int frames)
{
    for (int i = 0; i < frames; ++i)
    {
        ++mFrames;
        if (!mGame.runFrame(mMsBeforeFrame ? mMsBeforeFrame() : kMsPerFrame))
            return false;
        noticeMoments();
    }
    return true;
}

bool ScriptedPlayer::step()
{
    if (std::getenv("FLICKPIT_TRACE"))
    {
        static int last = -1;
        if (gamePhase != last && last == GamePhase::kShot && app.mHud)
            std::cerr << "  decided: "
                      << Ogre::OverlayManager::getSingleton()
                             .getOverlayElement("Flickpit/Descrizione")
                             ->getCaption()
                             .asUTF8().substr(0, 20)
                      << "\n";
        if (gamePhase != last)
            std::cerr << "frame " << mFrames << " phase " << gamePhase << " shots " << mShots
                      << " score " << app.mReferee->mScoreDirectX << ":"
                      << app.mReferee->mScoreOpenGL << " attack "
                      << app.mReferee->getAttackingTeam() << "\n";
        last = gamePhase;
    }
    // On ticks the player acts only where a tick left it something to do.
    if (!mMsBeforeFrame || mDue)
        act();
    mDue = false;
    return render();
}

// The scripted player sits at this computer: it plays the sides no
// computer player has been seated for.
bool ScriptedPlayer::playsNow()
{
    return !app.mSeats || app.mSeats->localPlayerMayAct();
}

void ScriptedPlayer::act()
{
    if (!playsNow())
        return;
    switch (gamePhase)
    {
    case GamePhase::kChooseFigure:
        if (Questions::isOpen())
            answerDefensiveQuestion();
        else
            chooseFigure();
        break;
    case GamePhase::kAim:
        aim();
        break;
    case GamePhase::kPower:
        stopMarker();
        break;
    case GamePhase::kKeeperQuestion:
        answerGoalkeeperQuestion();
        break;
    case GamePhase::kPlaceKeeper:
        placeGoalkeeper();
        break;
    default:
        // Camera flights and shots in motion: watch.
        break;
    }
}

void ScriptedPlayer::noticeMoments()
{
    if (!onMoment)
        return;
    if (score() != mLastScore)
    {
        mLastScore = score();
        onMoment("goal");
    }
    const bool question = gamePhase == GamePhase::kChooseFigure && Questions::isOpen();
    if (question && !mQuestionSeen)
        onMoment("defensive-question");
    mQuestionSeen = question;
    // A whistled decision blows twice at once.
    const int whistles = app.mSound ? app.mSound->timesStarted("kickoff.mp3") : 0;
    if (whistles >= mWhistles + 2)
        onMoment("whistle");
    mWhistles = whistles;
}

Ogre::Vector3 ScriptedPlayer::attackedGoal()
{
    const bool openGL = app.mReferee->getAttackingTeam() == "OpenGL";
    return Ogre::Vector3(0, 0, openGL ? 46.0f : -46.0f);
}

// A point inside the attacked goal, beside the goalkeeper.
Ogre::Vector3 ScriptedPlayer::goalCorner()
{
    std::uniform_int_distribution<int> side(0, 1);
    Ogre::Vector3 corner = attackedGoal();
    corner.x = side(mRandom) ? kGoalCornerX : -kGoalCornerX;
    return corner;
}

// The attacking figure best placed to send the ball towards the goal:
// near the ball, and behind it as seen from the goal.
MovingBody* ScriptedPlayer::figureToPlay()
{
    const Ogre::Vector3 ball = app.mRendering->mBall->getPosition();
    const Ogre::Vector3 toGoal = (attackedGoal() - ball).normalisedCopy();
    std::vector<MovingBody*> own;
    for (MovingBody* body : app.mRendering->allBodies())
        if (body->getTeam() == app.mReferee->getAttackingTeam())
            own.push_back(body);
    std::uniform_int_distribution<int> chance(0, kKeeperChance - 1);
    if (chance(mRandom) == 0)
        for (MovingBody* body : own)
            if (body->getKind() == "portiere")
                return body;

    // The nearest figure lined up behind the ball, else the one with the
    // best mix of nearness and line.
    MovingBody* best = nullptr;
    float bestCost = 0;
    for (MovingBody* body : own)
    {
        if (body->getKind() == "portiere")
            continue;
        Ogre::Vector3 toBall = ball - body->getPosition();
        toBall.y = 0;
        const float distance = toBall.length();
        const float behind = toBall.normalisedCopy().dotProduct(toGoal);
        const float cost = behind > kLinedUp ? distance : 1000 + distance * (2.0f - behind);
        if (!best || cost < bestCost)
        {
            best = body;
            bestCost = cost;
        }
    }
    return best;
}

void ScriptedPlayer::chooseFigure()
{
    MovingBody* figure = figureToPlay();
    if (!figure)
        return;
    // A figure hidden behind another may not be the one picked; after a
    // few misses any attacking figure will do.
    if (++mTries > kPickTries)
    {
        std::vector<MovingBody*> own;
        for (MovingBody* body : app.mRendering->allBodies())
            if (body->getTeam() == app.mReferee->getAttackingTeam())
                own.push_back(body);
        figure = own[std::uniform_int_distribution<std::size_t>(0, own.size() - 1)(mRandom)];
    }
    mGame.clickAt(GameControls::screenPointOf(figure));
}

Ogre::Vector3 ScriptedPlayer::target()
{
    MovingBody* selected = app.mSelection->getBody();
    const Ogre::Vector3 from = selected->getPosition();
    if (defensiveMove)
    {
        // A short step back towards its own goal's mouth.
        return Ogre::Vector3(from.x / 2, 0, -attackedGoal().z * 0.8f);
    }
    const Ogre::Vector3 corner = goalCorner();
    if (selected->getKind() == "pallone")
        return corner;
    // Strike the ball on its far side from the goal, so that it goes off
    // towards the goal.
    const Ogre::Vector3 ball = app.mRendering->mBall->getPosition();
    Ogre::Vector3 toGoal = corner - ball;
    toGoal.y = 0;
    return ball - toGoal.normalisedCopy() * kContactOffset;
}

void ScriptedPlayer::aim()
{
    mTries = 0;
    MovingBody* selected = app.mSelection->getBody();
    const Ogre::Vector3 from = selected->getPosition();
    const Ogre::Vector3 to = target();
    const Ogre::Vector3 facing = app.mCameraPlayer->getDerivedDirection();
    const float now = Ogre::Math::ATan2(facing.x, facing.z).valueDegrees();
    std::normal_distribution<float> wobble(0.0f, 1.5f);
    float turn = headingOf(to.x - from.x, to.z - from.z) - now + wobble(mRandom);
    while (turn > 180)
        turn -= 360;
    while (turn < -180)
        turn += 360;
    // The turn of one window width of motion is the options' own.
    mGame.moveMouse(kMiddle, Ogre::Vector2(turn / app.mOptions.turnPerWidth(), 0.0f));
    if (std::getenv("FLICKPIT_TRACE"))
        std::cerr << "  aim " << selected->getName() << " of " << selected->getTeam() << " at "
                  << from << " to " << to << " ball " << app.mRendering->mBall->getPosition()
                  << " facing " << now << " turn " << turn << "\n";

    // A power between a third and nearly full; a defensive move is gentle.
    std::uniform_int_distribution<int> power(defensiveMove ? 20 : 70, defensiveMove ? 40 : 100);
    const int wanted = power(mRandom);
    // The bar's strong end is at negative x for the home side's view and
    // at positive x for the away side's.
    const float x = (wanted - 50) / 2.0f;
    mMarkerTarget = app.mSelection->isAway() ? x : -x;
    mGame.tapKey(KeyCodes::kSpace, ' ');
}

bool ScriptedPlayer::markerNearTarget(float tolerance)
{
    Ogre::SceneNode* marker = app.mRendering->mPowerMarkerNode;
    return !marker || std::fabs(marker->getPosition().x - mMarkerTarget) <= tolerance;
}

void ScriptedPlayer::stopMarker()
{
    if (markerNearTarget(mMsBeforeFrame ? kMarkerToleranceOnTicks : kMarkerTolerance))
    {
        mGame.tapKey(KeyCodes::kSpace, ' ');
        ++mShots;
    }
}

void ScriptedPlayer::answerDefensiveQuestion()
{
    const bool yes = std::uniform_int_distribution<int>(0, 5)(mRandom) == 0;
    mGame.answerQuestion(yes);
}

void ScriptedPlayer::answerGoalkeeperQuestion()
{
    if (onMoment)
        onMoment("goalkeeper-question");
    const bool shoot = std::uniform_int_distribution<int>(0, 1)(mRandom) == 0;
    mGame.tapKey(shoot ? KeyCodes::kY : KeyCodes::kN, shoot ? 'y' : 'n');
}

void ScriptedPlayer::placeGoalkeeper()
{
    // A small slide along the goal line, then a press; while the
    // goalkeeper touches another body the press is refused and it slides on.
    std::uniform_real_distribution<float> slide(-0.08f, 0.08f);
    mGame.moveMouse(kMiddle, Ogre::Vector2(slide(mRandom), 0.0f));
    mGame.clickInPlace(kMiddle);
}
