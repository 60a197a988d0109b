/*
 * Hangs the aiming rig on the selected body. Four named child nodes of its scene node carry the
 * player camera, the arrow, the power bar and the power marker, each placed by a per-side layout.
 * build always takes down any earlier rig first. takeDown checks each name before destroying it,
 * so it may run when there is no rig, and it also lets the player camera go. exists and facing
 * read the rig back through the node name and the camera's direction.
 */
#include "match/AimingRig.h"

#include "match/CameraPlacement.h"
#include "match/Match.h"
#include "match/MatchListener.h"
#include "match/Rendering.h"
#include "match/SelectedFigure.h"
#include "motion/MovingBody.h"

#include <Ogre.h>

namespace
{
// The scene manager looks the parts up by these names, so build takes the old rig down before it
// makes them again.
const char* const kRigNodes[] = {"NewCamera", "Power", "SegnaForza", "FrecciaPlayer"};
const char* const kRigEntities[] = {"freccia", "energia", "forza"};

// Where the rig's parts stand on a figure's node, by the side of the pitch.
struct RigLayout
{
    Ogre::Vector3 camera;
    Ogre::Vector3 keeperCamera;
    bool turnPowerBar;
    Ogre::Vector3 powerBar;
    bool turnArrow;
    Ogre::Vector3 arrow;
    Ogre::Vector3 marker;
};

// The away camera stands at +z, the home and ball cameras at -z. A goalkeeper's camera stands 500
// closer on either side; the ball uses 3200 for both.
const RigLayout kAwayFigure = {{0, 1000, 2500},  {0, 1000, 2000}, true,  {0, 50, 0},
                               false,            {0, 7, -3},      {0, 49, -2}};
const RigLayout kHomeFigure = {{0, 1000, -2500}, {0, 1000, -2000}, false, {0, 50, 0},
                               true,             {0, 7, 3},        {0, 50, -2}};
const RigLayout kBall = {{0, 1000, -3200}, {0, 1000, -3200}, false, {0, 30, 0},
                         true,             {0, 7, 3},        {0, 30, -2}};

const Ogre::Vector3 kPowerBarScale(0.5f, 0.5f, 0.5f);
const Ogre::Vector3 kMarkerScale(1.0f, 1.2f, 1.0f);

// The player camera faces the away side as made; it is turned round for
// the home side and back, only when the side changes.
void turnPlayerCameraFor(Match& match, bool away)
{
    if (away && match.cameraPlayerTurned == 1)
    {
        cameraYaw(match.cameraPlayer, Ogre::Degree(-180));
        match.cameraPlayerTurned = 0;
    }
    else if (!away && match.cameraPlayerTurned == 0)
    {
        cameraYaw(match.cameraPlayer, Ogre::Degree(180));
        match.cameraPlayerTurned = 1;
    }
}
} // namespace

bool AimingRig::exists(const Match& match)
{
    return match.scene->hasSceneNode("NewCamera");
}

Ogre::Vector3 AimingRig::facing(const Match& match)
{
    return match.cameraPlayer->getDerivedDirection();
}

void AimingRig::takeDown(Match& match)
{
    match.view().rigTakenDown();
    Ogre::SceneManager* scene = match.scene;
    for (const char* name : kRigEntities)
        if (scene->hasEntity(name))
            scene->destroyEntity(name);
    for (const char* name : kRigNodes)
        if (scene->hasSceneNode(name))
            scene->destroySceneNode(name);
    // This frees the player camera, so the next build can attach it to its NewCamera node.
    if (match.cameraPlayer->isAttached())
        match.cameraPlayer->detachFromParent();
    // Clears the rendering's pointer to the destroyed marker node.
    if (match.rendering)
        match.rendering->mPowerMarkerNode = nullptr;
}

void AimingRig::build(Match& match)
{
    // Frees all the fixed node and entity names before they are created again.
    takeDown(match);
    SelectedFigure* selection = match.selection;
    MovingBody* body = selection->getBody();
    Ogre::SceneNode* node = body->getNode();
    Ogre::SceneManager* scene = match.scene;

    Ogre::SceneNode* cameraNode = node->createChildSceneNode("NewCamera");
    Ogre::SceneNode* powerBar = node->createChildSceneNode("Power");
    Ogre::SceneNode* marker = node->createChildSceneNode("SegnaForza");
    match.rendering->mPowerMarkerNode = marker;
    Ogre::Entity* arrowEntity = scene->createEntity("freccia", "freccia.mesh");
    Ogre::Entity* barEntity = scene->createEntity("energia", "energia.mesh");
    Ogre::Entity* markerEntity = scene->createEntity("forza", "forza.mesh");
    marker->setScale(kMarkerScale);
    Ogre::SceneNode* arrow = node->createChildSceneNode("FrecciaPlayer");

    const bool away = selection->isAway();
    const bool ball = body->getKind() == "pallone";
    // Side is checked before kind: an away selection uses the away layout even for the ball, and
    // only a home ball uses kBall.
    const RigLayout& layout = away ? kAwayFigure : ball ? kBall : kHomeFigure;
    // Goalkeepers are recognised by their node names. This only shortens the camera distance.
    const bool keeper = node->getName() == "fPortiere" || node->getName() == "cPortiere";

    turnPlayerCameraFor(match, away);
    powerBar->setScale(kPowerBarScale);
    if (layout.turnPowerBar)
        powerBar->yaw(Ogre::Degree(180));
    powerBar->setPosition(layout.powerBar);
    if (layout.turnArrow)
        arrow->yaw(Ogre::Degree(180));
    arrow->setPosition(layout.arrow);
    marker->setPosition(layout.marker);

    arrow->attachObject(arrowEntity);
    powerBar->attachObject(barEntity);
    marker->attachObject(markerEntity);
    cameraNode->attachObject(match.cameraPlayer);
    // Placed once attached: the offset is measured from the figure, in
    // unscaled units.
    setCameraPosition(match.cameraPlayer, keeper ? layout.keeperCamera : layout.camera);
    match.view().rigBuilt(body);
}
