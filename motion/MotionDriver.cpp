#include "motion/MotionDriver.h"

#include "app/Application.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/SelectedFigure.h"
#include "motion/MovingBody.h"
#include "motion/SimulationTicker.h"
#include "motion/SynchronizedMovement.h"
#include "app/CameraPlacement.h"
#include "app/MenuTexts.h"
#include "hud/Hud.h"
#include "input/AimingRig.h"
#include "input/Mouse.h"
#include "match/GamePhase.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"
#include "sound/SoundManager.h"

#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>

namespace
{
// The ceremony is watched from close by, straight at the fireworks.
const Ogre::Vector3 kCeremonyCamera(0, 0, 25);
constexpr float kCeremonyNearClip = 0.1f;
constexpr float kCeremonyFarClip = 5000.0f;
// The goal lines, pitch-local: the positive-z goal is Direct-X's, which
// OpenGL attacks.
constexpr float kGoalLineZ = 45.0f;
} // namespace

MotionDriver::MotionDriver()
    : mPowerDirection(1), mPowerMarker(0, 50, -2), mLastStruck(""), mLastStriker(""),
      mRepeatCount(0)
{
}

void MotionDriver::update()
{
    // Every tick lasts the same, so every tick steps the same.
    timeStep = SimulationTicker::kTimeStep;

    switch (gamePhase)
    {
    case 2:
        // While a figure is aimed the player camera stays on screen.
        if (app.mViewport && app.mCameraPlayer)
            app.mViewport->setCamera(app.mCameraPlayer);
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
    const float stride = app.mSyncMovement->getStep("energia", kPowerMarkerRate);
    // The marker turns once it reaches a bound, so it overshoots by at most
    // one stride.
    if (app.mSelection->isAway())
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
        gamePhase = 1;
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
        if (!defensive && app.mReferee->getGoalState() == 1 && body->getKind() == "pallone")
        {
            body->setSpeed(body->getSpeed() / 3);
            app.mReferee->setGoalState(2);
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
            body->step();
        }
    }
}

void MotionDriver::stopAll()
{
    // Before the scene is built there are no bodies yet.
    if (!app.mRendering)
        return;
    for (MovingBody* body : app.mRendering->allBodies())
        body->stop();
}

void MotionDriver::finishShot()
{
    Referee* referee = app.mReferee;
    // After a foul every body that moved goes back where it stood.
    const bool undo = referee->isFoul() || referee->hasContact();
    for (MovingBody* body : mMoved)
        body->restoreOrCommit(undo);
    // A goalkeeper's shot lasts one shot: both goalkeepers parry again.
    keeperDefends = true;

    if (referee->getGoalState() != 0)
    {
        // The goal sinks in: the scene stays as the goal left it, with the
        // goal text up, and the kick-off follows the pause.
        clearMotion();
        mGoalPauseTicks = Referee::kGoalPauseTicks;
        gamePhase = GamePhase::kGoalPause;
        return;
    }
    judgeShot();
}

void MotionDriver::waitOutGoalPause()
{
    if (--mGoalPauseTicks > 0)
        return;
    gamePhase = GamePhase::kChooseFigure;
    judgeShot();
}

void MotionDriver::judgeShot()
{
    Referee* referee = app.mReferee;
    const bool turnChanged = referee->decideAfterShot();
    // A whistled decision restarts with the ball, whoever takes it.
    if (turnChanged || referee->mEventWhistled)
    {
        referee->sendCameraHome();
        if (referee->mEventWhistled)
            restartWithTheBall();
    }

    if (matchOver)
    {
        gamePhase = GamePhase::kCeremony;
        startCeremony();
        return;
    }
    clearMotion();
    if (app.mHud)
        app.mHud->hidePanel();
}

void MotionDriver::restartWithTheBall()
{
    MovingBody* ball = app.mRendering->mBall;
    ball->getNode()->resetOrientation();
    app.mSelection->select(ball);
    if (app.mMouse)
        app.mMouse->prepareShot(app.mSelection);
    aimAtTheOpponentsGoal(ball);
    app.mReferee->mEventWhistled = false;
}

void MotionDriver::aimAtTheOpponentsGoal(MovingBody* ball)
{
    // The ball turns under its rig until the flick would go to the middle
    // of the goal the side taking the restart attacks.
    if (!AimingRig::exists() || !app.mRendering->mFieldNode)
        return;
    // The rig was just hung on the ball: the places and turns read here are
    // those of the scene as it stands now, not of the last frame drawn.
    app.mSceneMgr->getRootSceneNode()->_update(true, false);
    const bool openGL = app.mReferee->getAttackingTeam() == "OpenGL";
    const Ogre::Vector3 goal = app.mRendering->mFieldNode->convertLocalToWorldPosition(
        Ogre::Vector3(0, 0, openGL ? kGoalLineZ : -kGoalLineZ));
    const Ogre::Vector3 from = ball->getNode()->_getDerivedPosition();
    const Ogre::Vector3 facing = AimingRig::facing();
    const Ogre::Radian wanted = Ogre::Math::ATan2(goal.x - from.x, goal.z - from.z);
    const Ogre::Radian now = Ogre::Math::ATan2(facing.x, facing.z);
    ball->getNode()->yaw(wanted - now);
}

void MotionDriver::finishDefensiveMove()
{
    Referee* referee = app.mReferee;
    referee->swapTurn();
    const std::string& attackers = referee->mAttackingTeam;
    Ogre::Overlay* box = nullptr;
    if (referee->hasContact())
    {
        box = referee->announce(app.mMessages->foulContactText(attackers, app.mLanguage),
                                RuleMessages::Reason::DefenceFoulBy, referee->mDefendingTeam);
        referee->whistle();
        for (MovingBody* body : mMoved)
            body->restoreOrCommit(true);
    }
    else
    {
        box = referee->announce(app.mMessages->attackTurnText(attackers, app.mLanguage));
        // The defenders stay where they were moved to.
        for (MovingBody* body : mMoved)
            body->restoreOrCommit(false);
    }
    if (box)
        box->show();
    keeperDefends = true;
    referee->setContact(false);
    referee->forgetTouches();
    referee->sendCameraHome();
    mMoving.clear();
    mMoved.clear();
    mRepeatCount = 0;
    defensiveMove = false;
    if (app.mHud)
        app.mHud->hidePanel();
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
    Ogre::SceneManager* scene = app.mSceneMgr;
    emptyTheScene(scene);
    // Without a display the match ends on the empty pitch: no banner, cup,
    // fireworks or music.
    if (!app.mHud)
        return;

    Hud* hud = app.mHud;
    hud->hideReferee();
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    for (Ogre::Overlay** overlay :
         {&hud->mRefereeOverlay, &hud->mPanelOverlay, &hud->mScoreOverlay, &hud->mTurnOverlay})
    {
        if (*overlay)
            overlays.destroy(*overlay);
        *overlay = nullptr;
    }
    for (const char* texture : Hud::kMatchTextures)
        unloadTexture(texture);
    if (app.mSound)
        app.mSound->releaseAtmosphere();

    setCameraPosition(app.mCamera, kCeremonyCamera);
    cameraLookAt(app.mCamera, Ogre::Vector3::ZERO);
    app.mCamera->setNearClipDistance(kCeremonyNearClip);
    app.mCamera->setFarClipDistance(kCeremonyFarClip);
    scene->setAmbientLight(Ogre::ColourValue(1, 1, 1, 1));
    app.mViewport->setCamera(app.mCamera);

    const char* banner = app.mReferee->mScoreOpenGL > app.mReferee->mScoreDirectX
                             ? "Flickpit/Final1"
                             : "Flickpit/Final2";
    if (Ogre::Overlay* winner = overlays.getByName(banner))
        winner->show();
    if (Ogre::Overlay* cup = overlays.getByName("Flickpit/Coppa"))
        cup->show();
    hud->showFinalScore(MenuTexts::finalScore(app.mReferee->mScoreDirectX,
                                              app.mReferee->mScoreOpenGL, app.mLanguage));

    Ogre::ParticleSystem* fireworks = scene->createParticleSystem("artificio", "Flickpit/erruption");
    Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(
        Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    node->attachObject(fireworks);

    hud->showKeyLine(MenuTexts::of(MenuTexts::kCeremonyKeys, app.mLanguage));

    if (app.mSound)
        app.mSound->playChampions();
}

void MotionDriver::emptyTheScene(Ogre::SceneManager* scene)
{
    // Nothing of the match may point into the scene once it is gone: the
    // bodies, the selection and the lists of the last shot go with it.
    app.mMotion->clearMotion();
    app.mSelection->select(nullptr);
    app.mRendering->dropBodies();
    scene->destroyAllEntities();
    scene->clearScene();
    // The pitch, its scenery and the aiming rig are gone with their nodes.
    Rendering* rendering = app.mRendering;
    rendering->mFieldNode = nullptr;
    rendering->mFenceNode = nullptr;
    rendering->mGoal1Node = nullptr;
    rendering->mGoal2Node = nullptr;
    rendering->mPowerMarkerNode = nullptr;
}

void MotionDriver::unloadTexture(const std::string& name)
{
    Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
    // A texture the match never loaded is left alone.
    if (textures.getByName(name, Ogre::RGN_AUTODETECT))
        textures.unload(name, Ogre::RGN_AUTODETECT);
}
