#include "match/Rendering.h"

#include "match/CameraPlacement.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchListener.h"
#include "match/Roster.h"
#include "match/Seats.h"
#include "match/SelectedFigure.h"
#include "motion/CollisionManager.h"
#include "motion/MotionDriver.h"
#include "motion/MovingBody.h"
#include "motion/SynchronizedMovement.h"
#include "rules/Referee.h"

#include <Ogre.h>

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

Ogre::Entity* entity(Ogre::SceneManager* scene, const std::string& name, const std::string& mesh,
                     Ogre::uint32 flags)
{
    Ogre::Entity* e = scene->createEntity(name, mesh);
    e->setQueryFlags(flags);
    return e;
}

Ogre::SceneNode* childNode(Ogre::SceneNode* parent, const std::string& name, Ogre::Entity* e)
{
    Ogre::SceneNode* node = parent->createChildSceneNode(name);
    node->attachObject(e);
    return node;
}

void tieBody(Ogre::SceneManager* scene, const std::string& entityName, MovingBody* body)
{
    scene->getEntity(entityName)->getUserObjectBindings().setUserAny(Ogre::Any(body));
}

// The white ambient light the match is drawn in.
const Ogre::ColourValue kMatchAmbient(1, 1, 1, 1);

// The one light besides the white ambient: a soft sun from the home end.
// Emptying the scene (the ceremony, a rematch) puts the engine's ambient
// light out, and the ball, the one lit body, would be drawn black: every
// new scene is lit white again, as the first.
void createLight(Ogre::SceneManager* scene)
{
    scene->setAmbientLight(kMatchAmbient);
    Ogre::Light* light = scene->createLight("luce1");
    light->setType(Ogre::Light::LT_DIRECTIONAL);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    light->setDirection(Ogre::Vector3(0, -1, 1));
#pragma GCC diagnostic pop
    light->setDiffuseColour(Ogre::ColourValue(0.25f, 0.25f, 0.25f, 1));
    light->setSpecularColour(Ogre::ColourValue(0.2f, 0.2f, 0.2f, 1));
}
} // namespace

Rendering::Rendering(Match& match)
    : mFieldNode(nullptr), mFenceNode(nullptr), mGoal1Node(nullptr), mGoal2Node(nullptr),
      mPowerMarkerNode(nullptr), mcTerzinoDx(nullptr), mcTerzinoSx(nullptr), mcLibero(nullptr),
      mcStopper(nullptr), mcAlaDx(nullptr), mcAlaSx(nullptr), mcIncontrista(nullptr),
      mcTrequartista(nullptr), mcCentravanti(nullptr), mcPunta(nullptr), mcPortiere(nullptr),
      mfTerzinoDx(nullptr), mfTerzinoSx(nullptr), mfLibero(nullptr), mfStopper(nullptr),
      mfAlaDx(nullptr), mfAlaSx(nullptr), mfIncontrista(nullptr), mfTrequartista(nullptr),
      mfCentravanti(nullptr), mfPunta(nullptr), mfPortiere(nullptr), mBall(nullptr),
      mMatch(match)
{
}

void Rendering::createScene()
{
    if (isSceneBuilt())
        return;
    Match& match = *mMatch;
    Ogre::SceneManager* scene = match.scene;

    // Every entity first, then the nodes that carry them.
    Ogre::Entity* floor = scene->createEntity("pavimento", "cube.mesh");
    floor->setMaterialName("Examples/Pavimento");
    floor->setQueryFlags(kFloorFlags);
    Ogre::Entity* fence = entity(scene, "staccionata", "staccionata.mesh", kFenceFlags);
    Ogre::Entity* ball = scene->createEntity("pallone", "pallone.mesh");
    Ogre::Entity* goal1 = entity(scene, "porta1", "porta.mesh", kGoal1Flags);
    Ogre::Entity* goal2 = entity(scene, "porta2", "porta.mesh", kGoal2Flags);
    const Ogre::Entity* firstOfSide = nullptr;
    for (const RosterEntry& row : Roster::kEntries)
    {
        if (row.mesh)
        {
            Ogre::Entity* e = scene->createEntity(row.entity, row.mesh);
            if (row.kind == std::string("omino"))
                firstOfSide = e;
        }
        else
        {
            firstOfSide->clone(row.entity);
        }
    }

    mFieldNode = childNode(scene->getRootSceneNode(), "CampoNode", floor);
    mFieldNode->setScale(Roster::kPitchScale);

    Ogre::SceneNode* ballNode = childNode(mFieldNode, "PalloneNode", ball);
    ballNode->setScale(Roster::kBallScale);
    ballNode->setPosition(Roster::kBallSpot);
    mBall = new MovingBody(ballNode, Ogre::Vector3::ZERO, 0, "pallone", "pallone", "", "",
                           "pallone");
    mOwnBodies.emplace_back(mBall);
    tieBody(scene, "pallone", mBall);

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

    const bool italian = match.language == "ITA";
    for (const RosterEntry& row : Roster::kEntries)
    {
        Ogre::SceneNode* node = childNode(mFieldNode, row.node, scene->getEntity(row.entity));
        node->setScale(Roster::kFigureScale);
        node->setPosition(row.kickOff);
        MovingBody* body =
            new MovingBody(node, Ogre::Vector3::ZERO, 0, row.kind, row.name,
                           italian ? row.roleItalian : row.roleEnglish, row.team, row.skin);
        this->*row.member = body;
        mOwnBodies.emplace_back(body);
        tieBody(scene, row.entity, body);
    }

    createLight(scene);

    match.selection->select(mcTerzinoDx);
    match.view().kickOff(match.referee->getAttackingTeam());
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

int Rendering::runDueTicks()
{
    return mTicker.runFrame([this] { tick(); });
}

void Rendering::tick()
{
    Match& match = *mMatch;
    // Under the menu of Escape the match stands still: no motion, no
    // camera flight, no move of the computer.
    if (GamePhase::isMatchPaused(match.phase))
        return;
    switch (match.phase)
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
    match.motion->update();
    match.view().ticked();
    if (match.seats)
        match.seats->afterTick();
    if (mAfterTick)
        mAfterTick();
}

void Rendering::placePowerMarker()
{
    // The marker hangs on the selected body's node; on the ball it runs
    // lower, along the ball's own bar.
    if (!mPowerMarkerNode)
        return;
    Ogre::Vector3 at = mMatch->motion->mPowerMarker;
    MovingBody* selected = mMatch->selection->getBody();
    if (selected && selected->getKind() == "pallone")
        at.y = kBallMarkerHeight;
    mPowerMarkerNode->setPosition(at);
}

void Rendering::runCollisionPass()
{
    CollisionManager collisions(*mMatch);
    collisions.detect();
    if (!collisions.hasCollision())
        return;
    if (mMatch->phase == GamePhase::kDefensiveMove)
        collisions.strikeInDefensiveMove();
    else
        collisions.strikeInShot();
}

void Rendering::checkGoalkeeperPlacement()
{
    CollisionManager(*mMatch).checkGoalkeeperPlacement();
}

void Rendering::moveNodesOfMovingBodies()
{
    // Bodies appended by this tick's contacts are moved as well.
    std::vector<MovingBody*>& moving = mMatch->motion->mMoving;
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
    Match& match = *mMatch;
    Ogre::Camera* camera = match.camera;
    SynchronizedMovement* flight = match.sync;
    switch (match.phase)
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
        Ogre::Vector3 target = match.selection->getBody()->getNode()->_getDerivedPosition();
        target.z += match.selection->isAway() ? -kFigureLookBehind : kFigureLookBehind;
        target.y += kFigureLookAbove;
        cameraLookAt(camera, target);
        break;
    }
    default:
        break;
    }
    match.view().watch(camera);
}
