#include "ai/ComputerPlayer.h"

#include "ai/CandidateMoves.h"
#include "app/Application.h"
#include "input/Keyboard.h"
#include "input/Mouse.h"
#include "input/Questions.h"
#include "match/Decisions.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/Seats.h"
#include "match/SelectedFigure.h"
#include "motion/MovingBody.h"
#include "platform/KeyCodes.h"
#include "rules/Referee.h"

#include <CEGUI/EventArgs.h>
#include <Ogre.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kGoalLineZ = 46.0f;
// The ball this near its own goal line makes the computer defend: it moves
// a figure into defence, and its goalkeeper stands in line with the ball.
constexpr float kDangerZone = 30.0f;
// A defender this far off the ball's way to goal is worth moving.
constexpr float kGuardGapWorthMoving = 3.0f;
// The goalkeeper stands where a third of the ball's x puts it, within
// this, in the front row of its spots; farther off than kKeeperOffSpot it
// is moved.
constexpr float kKeeperMostX = 6.0f;
constexpr float kKeeperShareOfBallX = 0.3f;
constexpr float kKeeperOffSpot = 3.0f;
constexpr float kKeeperSpotReached = 0.01f;
// The spots tried in turn: across the area, in rows off the goal line.
constexpr float kKeeperSpotEdge = Mouse::kKeeperMaxX - 0.5f;
constexpr float kKeeperSpotStep = 1.0f;
constexpr float kKeeperSpotRows[] = {3.5f, 5.5f, 7.5f};
// The five views of F1-F5, tried in turn when no figure can be clicked.
constexpr int kViewKeys = 5;
// The marker is stopped at whatever power it shows after this long.
constexpr int kMostMarkerTicks = 600;
// Motion the mouse listener turns by: degrees and pitch units per window.
constexpr float kSlidePerWidth = Mouse::kSlidePerWidth;

float headingOf(const Ogre::Vector3& facing)
{
    return Ogre::Math::ATan2(facing.x, facing.z).valueDegrees();
}

float wrapped(float degrees)
{
    while (degrees > 180.0f)
        degrees -= 360.0f;
    while (degrees < -180.0f)
        degrees += 360.0f;
    return degrees;
}

float ownGoalZ(const std::string& side)
{
    return side == "OpenGL" ? -kGoalLineZ : kGoalLineZ;
}

// While the computer thinks, a frame runs one tick, so that the scene is
// drawn between two rounds of tries.
void drawBeforeTheNextTick()
{
    app.mRendering->mTicker.holdRestOfFrame();
}
} // namespace

ComputerPlayer::ComputerPlayer(const std::string& side, Level level, std::uint32_t seed)
    : mSide(side), mLevel(LevelTable::settingsOf(level)), mRandom(seed), mSearch(mCopy)
{
}

void ComputerPlayer::newMatch()
{
    mIntent = Intent::kShoot;
    mSearching = false;
    mRanked.clear();
    mPlan = ShotPlan();
    mClicked = false;
    mViewsTried = 0;
    mPhase = -1;
    mWaited = 0;
    mTurnedFor = -1;
    mTurnOf.clear();
    mKeeperPlacedThisTurn = false;
    mPlacementTries = 0;
}

void ComputerPlayer::afterTick()
{
    if (!app.mReferee || !app.mRendering || !app.mRendering->isSceneBuilt())
        return;
    if (app.mReferee->getAttackingTeam() != mTurnOf)
    {
        mTurnOf = app.mReferee->getAttackingTeam();
        mKeeperPlacedThisTurn = false;
    }
    if (Seats::sideToAct(Match::shown()) != mSide)
    {
        mPhase = -1;
        return;
    }
    noticeNewPhase();
    switch (gamePhase)
    {
    case GamePhase::kChooseFigure:
        if (Questions::isOpen())
            answerDefensiveQuestion();
        else
            chooseMove();
        break;
    case GamePhase::kKeeperQuestion:
        answerKeeperQuestion();
        break;
    case GamePhase::kPlaceKeeper:
        placeKeeper();
        break;
    case GamePhase::kAim:
        aim();
        break;
    case GamePhase::kPower:
        stopMarker();
        break;
    default:
        // The camera flies to the figure or home: watch.
        break;
    }
}

void ComputerPlayer::noticeNewPhase()
{
    const int now = Questions::isOpen() ? -gamePhase : gamePhase;
    if (now == mPhase)
    {
        ++mWaited;
        return;
    }
    mPhase = now;
    mWaited = 0;
    mTurnedFor = 0;
}

MovingBody* ComputerPlayer::ownKeeper() const
{
    for (MovingBody* body : app.mRendering->allBodies())
        if (body->getTeam() == mSide && body->getKind() == "portiere")
            return body;
    return nullptr;
}

bool ComputerPlayer::defends(const Ogre::Vector3& ball) const
{
    return std::fabs(ball.z - ownGoalZ(mSide)) < kDangerZone;
}

// Picking: a figure of ours (or our goalkeeper to place), a defensive move
// when we are moving into defence.
void ComputerPlayer::chooseMove()
{
    if (mClicked)
    {
        // The click picked nothing: the next best figure.
        mClicked = false;
        const int missed = mPlan.body;
        mRanked.erase(std::remove_if(mRanked.begin(), mRanked.end(),
                                     [missed](const ShotPlan& p) { return p.body == missed; }),
                      mRanked.end());
        mPlan = ShotPlan();
        pickPlannedFigure();
        return;
    }
    if (mRanked.empty())
    {
        if (!mSearching)
        {
            if (!defensiveMove && wantsToPlaceKeeper())
            {
                startKeeperPlacement();
                return;
            }
            startThinking(defensiveMove
                              ? CandidateMoves::defensiveMoves(mSide, mLevel.candidates, mRandom)
                              : CandidateMoves::shots(mSide, mLevel.candidates, mRandom),
                          defensiveMove);
        }
        if (!keepThinking())
            return;
    }
    if (mWaited < kThinkTicks)
        return;
    pickPlannedFigure();
}

void ComputerPlayer::startThinking(const std::vector<ShotPlan>& candidates, bool defensive)
{
    mSearch.begin(candidates, mSide, defensive);
    mSearching = true;
}

// One round of tries; true once every candidate has been ranked.
bool ComputerPlayer::keepThinking()
{
    mSearch.tryMore(kTriesPerTick);
    drawBeforeTheNextTick();
    if (!mSearch.isDone())
        return false;
    mSearching = false;
    mRanked = mSearch.bestFirst();
    mCandidatesTried += static_cast<long long>(mSearch.tried());
    ++mDecisions;
    if (onDecision)
        onDecision(int(mSearch.tried()));
    return true;
}

void ComputerPlayer::pickPlannedFigure()
{
    const std::vector<MovingBody*> all = app.mRendering->allBodies();
    for (const ShotPlan& plan : mRanked)
    {
        Ogre::Vector2 at;
        if (!ComputerHands::pickPointOf(all.at(plan.body), at))
            continue;
        mPlan = carriedOut(plan);
        mIntent = Intent::kShoot;
        mClicked = true;
        mHands.clickAt(at);
        return;
    }
    lookAnotherWay();
}

// No figure it wants can be clicked from here: another view, then any
// figure of ours that shows.
void ComputerPlayer::lookAnotherWay()
{
    if (mViewsTried < kViewKeys)
    {
        mHands.tapKey(KeyCodes::kF1 + mViewsTried++, 0);
        return;
    }
    mViewsTried = 0;
    for (MovingBody* body : app.mRendering->allBodies())
    {
        Ogre::Vector2 at;
        if (body->getTeam() == mSide && ComputerHands::pickPointOf(body, at))
        {
            // What to do with it is thought out once it is aimed.
            mPlan = ShotPlan();
            mRanked.clear();
            mHands.clickAt(at);
            return;
        }
    }
}

// The plan as the computer's hand carries it out: at its level the aim is
// a little off and the marker stopped a little early or late.
ShotPlan ComputerPlayer::carriedOut(const ShotPlan& plan)
{
    ShotPlan played = plan;
    played.heading = plan.heading + mRandom.spread(mLevel.aimError);
    played.power = CandidateMoves::reachablePower(float(plan.power) +
                                                  mRandom.spread(mLevel.powerError));
    return played;
}

void ComputerPlayer::aim()
{
    mClicked = false;
    mViewsTried = 0;
    MovingBody* selected = app.mSelection->getBody();
    if (!selected)
        return;
    const int body = Decisions::indexOf(Match::shown(), selected);
    if (!mPlan.isValid() || mPlan.body != body)
    {
        // A restart with the ball, or a figure it did not plan for: think
        // about this one alone.
        if (!mSearching)
            startThinking(CandidateMoves::shots(mSide, mLevel.candidates, mRandom, body),
                          defensiveMove);
        if (!keepThinking())
            return;
        mPlan = carriedOut(mRanked.front());
        mWaited = 0;
    }
    if (mWaited < kLookTicks)
        return;
    app.mSceneMgr->getRootSceneNode()->_update(true, false);
    const float left = wrapped(mPlan.heading - headingOf(app.mCameraPlayer->getDerivedDirection()));
    if (std::fabs(left) > 1e-3f)
    {
        const float turn = std::clamp(left, -kTurnDegreesPerTick, kTurnDegreesPerTick);
        // The hands follow the aim as the player's options set it.
        mHands.moveMouse(Ogre::Vector2(turn / app.mOptions.turnPerWidth(), 0.0f));
        mTurnedFor = mWaited;
        return;
    }
    if (mWaited - mTurnedFor < kSettleTicks)
        return;
    mHands.tapKey(KeyCodes::kSpace, ' ');
}

void ComputerPlayer::stopMarker()
{
    Ogre::SceneNode* marker = app.mRendering->mPowerMarkerNode;
    if (!marker)
        return;
    const int power = Keyboard::powerFromMarker(marker->getPosition().x, app.mSelection->isAway());
    if (power != mPlan.power && mWaited < kMostMarkerTicks)
        return;
    mHands.tapKey(KeyCodes::kSpace, ' ');
    mPlan = ShotPlan();
    mRanked.clear();
}

void ComputerPlayer::answerKeeperQuestion()
{
    if (mWaited < kAnswerTicks)
        return;
    mClicked = false;
    if (mIntent == Intent::kPlaceKeeper)
        mHands.tapKey(KeyCodes::kN, 'n');
    else
        mHands.tapKey(KeyCodes::kY, 'y');
}

// Asked whether to move a figure into defence: yes when the ball is near
// our goal and no figure of ours stands in its way.
void ComputerPlayer::answerDefensiveQuestion()
{
    if (mWaited < kAnswerTicks || !app.mMouse)
        return;
    const Ogre::Vector3 ball = app.mRendering->mBall->getPosition();
    const Ogre::Vector3 goal(0, 0, ownGoalZ(mSide));
    float gap = kGuardGapWorthMoving * 10;
    for (MovingBody* body : app.mRendering->allBodies())
    {
        if (body->getTeam() != mSide || body->getKind() != "omino")
            continue;
        const Ogre::Vector2 way(goal.x - ball.x, goal.z - ball.z);
        const Ogre::Vector2 to(body->getPosition().x - ball.x, body->getPosition().z - ball.z);
        const float t = Ogre::Math::Clamp(to.dotProduct(way) / way.squaredLength(), 0.0f, 1.0f);
        gap = std::min(gap, (to - way * t).length());
    }
    const CEGUI::EventArgs clicked;
    if (defends(ball) && gap > kGuardGapWorthMoving)
        app.mMouse->yesClicked(clicked);
    else
        app.mMouse->noClicked(clicked);
    mRanked.clear();
    mPlan = ShotPlan();
}

bool ComputerPlayer::wantsToPlaceKeeper()
{
    MovingBody* keeper = ownKeeper();
    if (mKeeperPlacedThisTurn || !keeper)
        return false;
    const Ogre::Vector3 ball = app.mRendering->mBall->getPosition();
    if (!defends(ball))
        return false;
    chooseKeeperSpot(0);
    const Ogre::Vector3 at = keeper->getPosition();
    return Ogre::Vector2(at.x - mKeeperSpot.x, at.z - mKeeperSpot.z).length() > kKeeperOffSpot;
}

void ComputerPlayer::startKeeperPlacement()
{
    mKeeperPlacedThisTurn = true;
    Ogre::Vector2 at;
    if (!ComputerHands::pickPointOf(ownKeeper(), at))
        return;
    mIntent = Intent::kPlaceKeeper;
    mPlacementTries = 0;
    mHands.clickAt(at);
}

// The spots of the goalkeeper's area, the one in line with the ball
// first; a refused spot is given up for the next.
void ComputerPlayer::chooseKeeperSpot(int tries)
{
    const Ogre::Vector3 ball = app.mRendering->mBall->getPosition();
    const float line = ownGoalZ(mSide);
    const float inwards = line > 0 ? -1.0f : 1.0f;
    const Ogre::Vector3 best(std::clamp(ball.x * kKeeperShareOfBallX, -kKeeperMostX, kKeeperMostX),
                             0, line + inwards * kKeeperSpotRows[0]);
    std::vector<Ogre::Vector3> spots;
    for (float x = -kKeeperSpotEdge; x <= kKeeperSpotEdge; x += kKeeperSpotStep)
        for (float off : kKeeperSpotRows)
            spots.emplace_back(x, 0, line + inwards * off);
    std::stable_sort(spots.begin(), spots.end(), [&best](const auto& a, const auto& b) {
        return a.distance(best) < b.distance(best);
    });
    mKeeperSpot = spots[std::size_t(tries) % spots.size()];
}

void ComputerPlayer::placeKeeper()
{
    MovingBody* keeper = app.mSelection->getBody();
    if (!keeper || mWaited < kLookTicks)
        return;
    if (mWaited == kLookTicks)
        chooseKeeperSpot(mPlacementTries);
    const Ogre::Vector3 at = keeper->getNode()->getPosition();
    Ogre::Vector3 way = mKeeperSpot - at;
    way.y = 0;
    if (way.length() > kKeeperSpotReached)
    {
        if (way.length() > kSlidePerTick)
            way = way.normalisedCopy() * kSlidePerTick;
        mHands.moveMouse(Ogre::Vector2(way.x / kSlidePerWidth, way.z / kSlidePerWidth));
        // The area's edge may hold it short of the spot: then it is put down
        // where it stands.
        if ((keeper->getNode()->getPosition() - at).length() > 1e-4f)
            return;
    }
    // Refused while it touches another body: another spot.
    chooseKeeperSpot(++mPlacementTries);
    mHands.clickInPlace();
    if (gamePhase != GamePhase::kPlaceKeeper)
        mIntent = Intent::kShoot;
}
