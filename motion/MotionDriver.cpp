#include "motion/MotionDriver.h"

#include "match/AimingRig.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchListener.h"
#include "match/PlayerMoves.h"
#include "match/Rendering.h"
#include "match/SelectedFigure.h"
#include "motion/MovingBody.h"
#include "motion/SimulationTicker.h"
#include "motion/SynchronizedMovement.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"

#include <Ogre.h>

namespace
{
// The goal lines, pitch-local: the positive-z goal is Direct-X's, which
// OpenGL attacks.
constexpr float kGoalLineZ = 45.0f;
} // namespace

MotionDriver::MotionDriver(Match& match)
    : mPowerDirection(1), mPowerMarker(0, 50, -2), mLastStruck(""), mLastStriker(""),
      mRepeatCount(0), mMatch(match)
{
}

void MotionDriver::update()
{
    Match& match = *mMatch;
    // Every tick lasts the same, so every tick steps the same.
    match.timeStep = SimulationTicker::kTimeStep;

    switch (match.phase)
    {
    case 2:
        // While a figure is aimed the player camera stays on screen.
        if (match.cameraPlayer)
            match.view().watch(match.cameraPlayer);
        break;
    case 3:
        sweepPowerMarker();
        break;
    case 4:
        advanceMotion(false);
        break;
    case 7:
        advanceMotion(true);
        break;
    case GamePhase::kGoalPause:
        waitOutGoalPause();
        break;
    default:
        break;
    }
}

void MotionDriver::sweepPowerMarker()
{
    const float stride = mMatch->sync->getStep("energia", kPowerMarkerRate);
    // The marker turns once it reaches a bound, so it overshoots by at most
    // one stride.
    if (mMatch->selection->isAway())
    {
        if (mPowerMarker.x >= 25)
            mPowerDirection = -mPowerDirection;
        if (mPowerMarker.x < -25)
            mPowerDirection = -mPowerDirection;
        mPowerMarker.x = mPowerMarker.x + mPowerDirection * stride;
        mPowerMarker.y = 49;
    }
    else
    {
        if (mPowerMarker.x >= 27)
            mPowerDirection = -mPowerDirection;
        if (mPowerMarker.x < -27)
            mPowerDirection = -mPowerDirection;
        mPowerMarker.x = mPowerMarker.x - mPowerDirection * stride;
        mPowerMarker.y = 50;
    }
}

void MotionDriver::advanceMotion(bool defensive)
{
    if (mMoving.empty() || mRepeatCount > kMostRepeats)
    {
        // A shot cut short by one pair striking over and over: whatever
        // still moves stops where it stands and counts as moved, so the
        // referee keeps or undoes it like the rest.
        mMoved.insert(mMoved.end(), mMoving.begin(), mMoving.end());
        mMoving.clear();
        mMatch->phase = 1;
        stopAll();
        if (defensive)
            finishDefensiveMove();
        else
            finishShot();
        return;
    }

    // Walk by index: a body that has stopped leaves the list in place of
    // being stepped, and the walk goes on with the entry that moved up.
    std::size_t i = 0;
    while (i < mMoving.size())
    {
        MovingBody* body = mMoving[i];
        // The ball that has just gone in is slowed once.
        if (!defensive && mMatch->referee->getGoalState() == 1 && body->getKind() == "pallone")
        {
            body->setSpeed(body->getSpeed() / 3);
            mMatch->referee->setGoalState(2);
        }
        if (body->getSpeed() == 0.0f)
        {
            body->setInMotion(false);
            body->setLaunched(false);
            mMoving.erase(mMoving.begin() + i);
            mMoved.push_back(body);
        }
        else
        {
            ++i;
            body->step(*mMatch);
        }
    }
}

void MotionDriver::stopAll()
{
    // Before the scene is built there are no bodies yet.
    if (!mMatch->rendering)
        return;
    for (MovingBody* body : mMatch->rendering->allBodies())
        body->stop();
}

void MotionDriver::finishShot()
{
    Referee* referee = mMatch->referee;
    // After a foul every body that moved goes back where it stood.
    const bool undo = referee->isFoul() || referee->hasContact();
    for (MovingBody* body : mMoved)
        body->restoreOrCommit(undo);
    // A goalkeeper's shot lasts one shot: both goalkeepers parry again.
    mMatch->keeperDefends = true;

    if (referee->getGoalState() != 0)
    {
        // The goal sinks in: the scene stays as the goal left it, with the
        // goal text up, and the kick-off follows the pause.
        clearMotion();
        mGoalPauseTicks = Referee::kGoalPauseTicks;
        mMatch->phase = GamePhase::kGoalPause;
        return;
    }
    judgeShot();
}

void MotionDriver::waitOutGoalPause()
{
    if (--mGoalPauseTicks > 0)
        return;
    mMatch->phase = GamePhase::kChooseFigure;
    judgeShot();
}

void MotionDriver::judgeShot()
{
    Referee* referee = mMatch->referee;
    const bool turnChanged = referee->decideAfterShot();
    // A whistled decision restarts with the ball, whoever takes it.
    if (turnChanged || referee->mEventWhistled)
    {
        referee->sendCameraHome();
        if (referee->mEventWhistled)
            restartWithTheBall();
    }

    if (mMatch->matchOver)
    {
        mMatch->phase = GamePhase::kCeremony;
        startCeremony();
        return;
    }
    clearMotion();
    mMatch->view().figureCardHidden();
}

void MotionDriver::restartWithTheBall()
{
    Match& match = *mMatch;
    MovingBody* ball = match.rendering->mBall;
    ball->getNode()->resetOrientation();
    match.selection->select(ball);
    if (!match.judgedOnly && match.cameraPlayer)
        PlayerMoves::prepareShot(match);
    aimAtTheOpponentsGoal(ball);
    match.referee->mEventWhistled = false;
}

void MotionDriver::aimAtTheOpponentsGoal(MovingBody* ball)
{
    // The ball turns under its rig until the flick would go to the middle
    // of the goal the side taking the restart attacks.
    Match& match = *mMatch;
    if (!AimingRig::exists(match) || !match.rendering->mFieldNode)
        return;
    // The rig was just hung on the ball: the places and turns read here are
    // those of the scene as it stands now, not of the last frame drawn.
    match.scene->getRootSceneNode()->_update(true, false);
    const bool openGL = match.referee->getAttackingTeam() == "OpenGL";
    const Ogre::Vector3 goal = match.rendering->mFieldNode->convertLocalToWorldPosition(
        Ogre::Vector3(0, 0, openGL ? kGoalLineZ : -kGoalLineZ));
    const Ogre::Vector3 from = ball->getNode()->_getDerivedPosition();
    const Ogre::Vector3 facing = AimingRig::facing(match);
    const Ogre::Radian wanted = Ogre::Math::ATan2(goal.x - from.x, goal.z - from.z);
    const Ogre::Radian now = Ogre::Math::ATan2(facing.x, facing.z);
    ball->getNode()->yaw(wanted - now);
}

void MotionDriver::finishDefensiveMove()
{
    Match& match = *mMatch;
    Referee* referee = match.referee;
    referee->swapTurn();
    const std::string& attackers = referee->mAttackingTeam;
    if (referee->hasContact())
    {
        referee->announce(match.messages->foulContactText(attackers, match.language),
                          RuleMessages::Reason::DefenceFoulBy, referee->mDefendingTeam);
        referee->whistle();
        for (MovingBody* body : mMoved)
            body->restoreOrCommit(true);
    }
    else
    {
        referee->announce(match.messages->attackTurnText(attackers, match.language));
        // The defenders stay where they were moved to.
        for (MovingBody* body : mMoved)
            body->restoreOrCommit(false);
    }
    referee->showBox();
    match.keeperDefends = true;
    referee->setContact(false);
    referee->forgetTouches();
    referee->sendCameraHome();
    mMoving.clear();
    mMoved.clear();
    mRepeatCount = 0;
    match.defensiveMove = false;
    match.view().figureCardHidden();
}

void MotionDriver::clearMotion()
{
    mMoving.clear();
    mMoved.clear();
    mRepeatCount = 0;
    mLastStruck = "";
    mLastStriker = "";
}

void MotionDriver::startCeremony()
{
    emptyTheScene(*mMatch);
    // Whoever watches puts on the ceremony: the banner, the cup, the
    // fireworks and the music.
    const Referee* referee = mMatch->referee;
    mMatch->view().ceremonyBegins(referee->mScoreDirectX, referee->mScoreOpenGL);
}

void MotionDriver::emptyTheScene(Match& match)
{
    // Nothing of the match may point into the scene once it is gone: the
    // bodies, the selection and the lists of the last shot go with it.
    match.motion->clearMotion();
    match.selection->select(nullptr);
    match.rendering->dropBodies();
    Ogre::SceneManager* scene = match.scene;
    scene->destroyAllEntities();
    scene->clearScene();
    // The pitch, its scenery and the aiming rig are gone with their nodes.
    Rendering* rendering = match.rendering;
    rendering->mFieldNode = nullptr;
    rendering->mFenceNode = nullptr;
    rendering->mGoal1Node = nullptr;
    rendering->mGoal2Node = nullptr;
    rendering->mPowerMarkerNode = nullptr;
}
