#include "match/Rendering.h"

#include "app/NetworkMatch.h"

#include "app/Application.h"
#include "hud/Hud.h"
#include "input/AimPointer.h"
#include "input/ClearView.h"
#include "input/AimLine.h"
#include "input/Keyboard.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Roster.h"
#include "match/Seats.h"
#include "match/SelectedFigure.h"
#include "motion/CollisionManager.h"
#include "motion/MotionDriver.h"
#include "motion/MovingBody.h"
#include "motion/SynchronizedMovement.h"
#include "platform/PointerMode.h"
#include "platform/WindowInput.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"
#include "sound/SoundManager.h"
#include "app/CameraPlacement.h"
#include "app/WindowFit.h"

#include <Ogre.h>
#include <Overlay/OgreOverlay.h>

namespace
{
// The power marker's height on the ball's bar.
constexpr float kBallMarkerHeight = 30.0f;
// Where the camera looks while it flies down to a figure.
constexpr float kFigureLookBehind = 500.0f;
constexpr float kFigureLookAbove = 1000.0f;

// Query flags of the scenery, which the collision query leaves out.
constexpr Ogre::uint32 kFloorFlags = 100;
constexpr Ogre::uint32 kFenceFlags = 101;
constexpr Ogre::uint32 kGoal1Flags = 102;
constexpr Ogre::uint32 kGoal2Flags = 103;

Ogre::SceneManager* scene()
{
    return app.mSceneMgr;
}

Ogre::Entity* entity(const std::string& name, const std::string& mesh, Ogre::uint32 flags)
{
    Ogre::Entity* e = scene()->createEntity(name, mesh);
    e->setQueryFlags(flags);
    return e;
}

Ogre::SceneNode* childNode(Ogre::SceneNode* parent, const std::string& name, Ogre::Entity* e)
{
    Ogre::SceneNode* node = parent->createChildSceneNode(name);
    node->attachObject(e);
    return node;
}

void tieBody(const std::string& entityName, MovingBody* body)
{
    scene()->getEntity(entityName)->getUserObjectBindings().setUserAny(Ogre::Any(body));
}

// The white ambient light the match is drawn in.
const Ogre::ColourValue kMatchAmbient(1, 1, 1, 1);

// The one light besides the white ambient: a soft sun from the home end.
// Emptying the scene (the ceremony, a rematch) puts the engine's ambient
// light out, and the ball, the one lit body, would be drawn black: every
// new scene is lit white again, as the first.
void createLight()
{
    scene()->setAmbientLight(kMatchAmbient);
    Ogre::Light* light = scene()->createLight("luce1");
    light->setType(Ogre::Light::LT_DIRECTIONAL);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    light->setDirection(Ogre::Vector3(0, -1, 1));
#pragma GCC diagnostic pop
    light->setDiffuseColour(Ogre::ColourValue(0.25f, 0.25f, 0.25f, 1));
    light->setSpecularColour(Ogre::ColourValue(0.2f, 0.2f, 0.2f, 1));
}
// The overview camera looks (nearly) straight down on the pitch: the view
// of F5, or a glide ending there.
constexpr float kStraightDown = 0.95f;

bool seenFromAbove()
{
    return app.mViewport && app.mCamera && app.mViewport->getCamera() == app.mCamera &&
           app.mCamera->getDerivedDirection().y < -kStraightDown;
}
} // namespace

Rendering::Rendering()
    : mFieldNode(nullptr), mFenceNode(nullptr), mGoal1Node(nullptr), mGoal2Node(nullptr),
      mPowerMarkerNode(nullptr), mcTerzinoDx(nullptr), mcTerzinoSx(nullptr), mcLibero(nullptr),
      mcStopper(nullptr), mcAlaDx(nullptr), mcAlaSx(nullptr), mcIncontrista(nullptr),
      mcTrequartista(nullptr), mcCentravanti(nullptr), mcPunta(nullptr), mcPortiere(nullptr),
      mfTerzinoDx(nullptr), mfTerzinoSx(nullptr), mfLibero(nullptr), mfStopper(nullptr),
      mfAlaDx(nullptr), mfAlaSx(nullptr), mfIncontrista(nullptr), mfTrequartista(nullptr),
      mfCentravanti(nullptr), mfPunta(nullptr), mfPortiere(nullptr), mBall(nullptr),
      frameStartClock(0.0f)
{
}

void Rendering::createScene()
{
    if (isSceneBuilt())
        return;

    // Every entity first, then the nodes that carry them.
    Ogre::Entity* floor = scene()->createEntity("pavimento", "cube.mesh");
    floor->setMaterialName("Examples/Pavimento");
    floor->setQueryFlags(kFloorFlags);
    Ogre::Entity* fence = entity("staccionata", "staccionata.mesh", kFenceFlags);
    Ogre::Entity* ball = scene()->createEntity("pallone", "pallone.mesh");
    Ogre::Entity* goal1 = entity("porta1", "porta.mesh", kGoal1Flags);
    Ogre::Entity* goal2 = entity("porta2", "porta.mesh", kGoal2Flags);
    const Ogre::Entity* firstOfSide = nullptr;
    for (const RosterEntry& row : Roster::kEntries)
    {
        if (row.mesh)
        {
            Ogre::Entity* e = scene()->createEntity(row.entity, row.mesh);
            if (row.kind == std::string("omino"))
                firstOfSide = e;
        }
        else
        {
            firstOfSide->clone(row.entity);
        }
    }

    mFieldNode = childNode(scene()->getRootSceneNode(), "CampoNode", floor);
    mFieldNode->setScale(Roster::kPitchScale);

    Ogre::SceneNode* ballNode = childNode(mFieldNode, "PalloneNode", ball);
    ballNode->setScale(Roster::kBallScale);
    ballNode->setPosition(Roster::kBallSpot);
    mBall = new MovingBody(ballNode, Ogre::Vector3::ZERO, 0, "pallone", "pallone", "", "",
                           "pallone");
    mOwnBodies.emplace_back(mBall);
    tieBody("pallone", mBall);

    mFenceNode = childNode(mFieldNode, "StaccNode", fence);
    mFenceNode->setPosition(Roster::kFencePosition);
    mFenceNode->setScale(Roster::kFenceScale);

    mGoal1Node = childNode(mFieldNode, "Porta1Node", goal1);
    mGoal1Node->setScale(Roster::kGoalScale);
    mGoal1Node->setPosition(Roster::kGoal1Position);

    mGoal2Node = childNode(mFieldNode, "Porta2Node", goal2);
    mGoal2Node->yaw(Ogre::Degree(180), Ogre::Node::TS_LOCAL);
    mGoal2Node->setScale(Roster::kGoalScale);
    mGoal2Node->setPosition(Roster::kGoal2Position);

    const bool italian = app.mLanguage == "ITA";
    for (const RosterEntry& row : Roster::kEntries)
    {
        Ogre::SceneNode* node = childNode(mFieldNode, row.node, scene()->getEntity(row.entity));
        node->setScale(Roster::kFigureScale);
        node->setPosition(row.kickOff);
        MovingBody* body =
            new MovingBody(node, Ogre::Vector3::ZERO, 0, row.kind, row.name,
                           italian ? row.roleItalian : row.roleEnglish, row.team, row.skin);
        this->*row.member = body;
        mOwnBodies.emplace_back(body);
        tieBody(row.entity, body);
    }

    createLight();

    app.mSelection->select(mcTerzinoDx);

    const std::string team = app.mReferee->getAttackingTeam();
    if (app.mHud)
    {
        app.mHud->showRefereeMessage(app.mMessages->kickOffText(team, app.mLanguage))->show();
        app.mHud->updateScore(0, 0)->show();
    }

    if (app.mSound)
    {
        app.mSound->playAtmosphere();
        app.mSound->playKickOff();
    }
}

void Rendering::resetFormation()
{
    // The kick-off places are every body's start places from now on: a
    // foul in the next shot puts bodies back here, not where they stood
    // before the goal.
    mBall->setPosition(Roster::kBallSpot);
    mBall->restoreOrCommit(false);
    for (const RosterEntry& row : Roster::kEntries)
    {
        MovingBody* body = this->*row.member;
        body->setPosition(row.afterGoal);
        body->restoreOrCommit(false);
    }
}

void Rendering::dropBodies()
{
    for (const RosterEntry& row : Roster::kEntries)
        this->*row.member = nullptr;
    mBall = nullptr;
    mOwnBodies.clear();
}

std::vector<MovingBody*> Rendering::allBodies() const
{
    // Before the scene is built there are none.
    std::vector<MovingBody*> bodies;
    for (const RosterEntry& row : Roster::kEntries)
        if (MovingBody* body = this->*row.member)
            bodies.push_back(body);
    if (mBall)
        bodies.push_back(mBall);
    return bodies;
}

bool Rendering::frameStarted(const Ogre::FrameEvent&)
{
    // The frame's input comes before its ticks: a key or a click lands
    // before the simulation moves on, wherever the engine happens to keep
    // this listener among the event processors.
    WindowInput::pumpForFrame();
    // What came from the other computer lands between two frames, as the
    // player's own input does.
    NetworkMatch::service();
    // A new window size is followed before the frame is drawn.
    WindowFit::followWindow();
    runDueTicks();
    // Aiming and placing the goalkeeper follow the mouse's own motion,
    // which the window's edge does not stop.
    PointerMode::setRelative(gamePhase == GamePhase::kAim ||
                             gamePhase == GamePhase::kPlaceKeeper);
    AimPointer::follow();
    ClearView::follow();
    if (app.mHud)
        app.mHud->drawSmaller(seenFromAbove() || ClearView::isAiming());
    return true;
}

int Rendering::runDueTicks()
{
    return mTicker.runFrame([this] { tick(); });
}

bool Rendering::frameEnded(const Ogre::FrameEvent&)
{
    return !app.mKeyboard->mQuit;
}

void Rendering::tick()
{
    // Under the menu of Escape the match stands still: no motion, no
    // camera flight, no move of the computer.
    if (GamePhase::isMatchPaused(gamePhase))
        return;
    switch (gamePhase)
    {
    case GamePhase::kPower:
        placePowerMarker();
        break;
    case GamePhase::kShot:
    case GamePhase::kDefensiveMove:
        runCollisionPass();
        moveNodesOfMovingBodies();
        break;
    case GamePhase::kPlaceKeeper:
        checkGoalkeeperPlacement();
        break;
    case GamePhase::kCameraToSide:
    case GamePhase::kCameraToEnd:
    case GamePhase::kCameraTurnToFigure:
    case GamePhase::kCameraToFigure:
        flyCamera();
        break;
    default:
        break;
    }
    app.mMotion->update();
    followOnScreen();
    if (app.mSeats)
        app.mSeats->afterTick();
    if (mAfterTick)
        mAfterTick();
}

void Rendering::followOnScreen()
{
    // Without a display (and in the computer's copies of the match) there
    // is nothing to show; at the ceremony the match's overlays are gone.
    if (!app.mHud || !isSceneBuilt() || gamePhase == GamePhase::kCeremony)
        return;
    const Referee& referee = *app.mReferee;
    app.mHud->showTurn(referee.getAttackingTeam(), referee.shotsLeft(), defensiveMove);
    AimLine::follow();
}

void Rendering::placePowerMarker()
{
    // The marker hangs on the selected body's node; on the ball it runs
    // lower, along the ball's own bar.
    if (!mPowerMarkerNode)
        return;
    Ogre::Vector3 at = app.mMotion->mPowerMarker;
    MovingBody* selected = app.mSelection->getBody();
    if (selected && selected->getKind() == "pallone")
        at.y = kBallMarkerHeight;
    mPowerMarkerNode->setPosition(at);
}

void Rendering::runCollisionPass()
{
    CollisionManager collisions;
    collisions.detect();
    if (!collisions.hasCollision())
        return;
    if (gamePhase == GamePhase::kDefensiveMove)
        collisions.strikeInDefensiveMove();
    else
        collisions.strikeInShot();
}

void Rendering::checkGoalkeeperPlacement()
{
    CollisionManager().checkGoalkeeperPlacement();
}

void Rendering::moveNodesOfMovingBodies()
{
    // Bodies appended by this tick's contacts are moved as well.
    std::vector<MovingBody*>& moving = app.mMotion->mMoving;
    for (std::size_t i = 0; i < moving.size(); ++i)
    {
        MovingBody* body = moving[i];
        Ogre::SceneNode* node = body->getNode();
        node->setPosition(body->getPosition());
        if (body->getKind() == "pallone")
        {
            const Ogre::Vector3 w = body->getWorldDirection();
            node->roll(Ogre::Degree(body->mRollAngles.z * w.z));
            node->pitch(Ogre::Degree(-body->mRollAngles.x * w.x));
        }
    }
}

void Rendering::flyCamera()
{
    Ogre::Camera* camera = app.mCamera;
    SynchronizedMovement* flight = app.mSyncMovement;
    switch (gamePhase)
    {
    case GamePhase::kCameraToSide:
        setCameraPosition(camera, flight->advanceToSide());
        cameraLookAt(camera, Ogre::Vector3::ZERO);
        break;
    case GamePhase::kCameraToEnd:
        setCameraPosition(camera, flight->advanceToEnd());
        cameraLookAt(camera, Ogre::Vector3::ZERO);
        break;
    case GamePhase::kCameraTurnToFigure:
        cameraLookAt(camera, flight->advanceLook());
        break;
    case GamePhase::kCameraToFigure:
    {
        setCameraPosition(camera, flight->advanceToPlayer());
        // The camera keeps its eye on the figure as it comes down behind it.
        Ogre::Vector3 target = app.mSelection->getBody()->getNode()->_getDerivedPosition();
        target.z += app.mSelection->isAway() ? -kFigureLookBehind : kFigureLookBehind;
        target.y += kFigureLookAbove;
        cameraLookAt(camera, target);
        break;
    }
    default:
        break;
    }
    if (app.mViewport)
        app.mViewport->setCamera(camera);
}
