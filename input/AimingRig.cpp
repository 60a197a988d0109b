/*
 * Builds and takes down the aiming rig: a camera node, a power bar, a power marker and an arrow,
 * all made children of the selected body's node under fixed scene names. Because the names are
 * fixed, only one rig can stand at a time, and build always takes the old one down first. The
 * layout is picked by the selection's side and by whether it is the ball. Taking the rig down also
 * removes the aim line, gives every veiled figure back its own material, detaches the player
 * camera and clears the rendering's pointer to the marker node. facing reads the direction of the
 * player camera, which hangs under the rig's camera node.
 */
#include "input/AimingRig.h"

#include "app/Application.h"
#include "app/CameraPlacement.h"
#include "input/AimLine.h"
#include "match/Rendering.h"
#include "match/SelectedFigure.h"
#include "motion/MovingBody.h"

#include <Ogre.h>

namespace
{
// takeDown destroys these by name, entities before nodes, and each is destroyed only if the scene
// has it, so it also works when no rig stands.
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

// The away side's camera sits at +z behind the figure and its power bar is turned, while the home
// side's camera sits at -z and its arrow is turned; the ball's camera stands further off and its
// bar and marker lower.
const RigLayout kAwayFigure = {{0, 1000, 2500},  {0, 1000, 2000}, true,  {0, 50, 0},
                               false,            {0, 7, -3},      {0, 49, -2}};
const RigLayout kHomeFigure = {{0, 1000, -2500}, {0, 1000, -2000}, false, {0, 50, 0},
                               true,             {0, 7, 3},        {0, 50, -2}};
const RigLayout kBall = {{0, 1000, -3200}, {0, 1000, -3200}, false, {0, 30, 0},
                         true,             {0, 7, 3},        {0, 30, -2}};

// A figure's own look, and its see-through look while it is aimed.
const char* const kFigureMaterial = "Flickpit/Omino";
const char* const kVeiledFigureMaterial = "Flickpit/OminoVelato";

const Ogre::Vector3 kPowerBarScale(0.5f, 0.5f, 0.5f);
const Ogre::Vector3 kMarkerScale(1.0f, 1.2f, 1.0f);

Ogre::SceneManager* scene()
{
    return app.mSceneMgr;
}

// The player camera faces the away side as made; it is turned round for
// the home side and back, only when the side changes.
void turnPlayerCameraFor(bool away)
{
    // mCameraPlayerTurned works as a 0/1 flag, so the camera turns only when the side changes:
    // home then home yaws 180 once and sets 1; a later away yaws -180 and sets 0.
    if (away && app.mCameraPlayerTurned == 1)
    {
        cameraYaw(app.mCameraPlayer, Ogre::Degree(-180));
        app.mCameraPlayerTurned = 0;
    }
    else if (!away && app.mCameraPlayerTurned == 0)
    {
        cameraYaw(app.mCameraPlayer, Ogre::Degree(180));
        app.mCameraPlayerTurned = 1;
    }
}
// Null when the node holds nothing or its first object is not an Entity.
Ogre::Entity* entityOf(MovingBody* body)
{
    Ogre::SceneNode* node = body->getNode();
    if (node->numAttachedObjects() == 0)
        return nullptr;
    return dynamic_cast<Ogre::Entity*>(node->getAttachedObject(0));
}

// The aimed figure is seen through (only where there is a display to see
// it: the computer's copies of the match do without).
void veil(MovingBody* body)
{
    // The ball is never veiled, and neither is anything when there is no HUD.
    Ogre::Entity* figure = entityOf(body);
    if (!app.mHud || !figure || body->getKind() == "pallone")
        return;
    figure->setMaterialName(kVeiledFigureMaterial);
}

void unveilEveryFigure()
{
    // unveilEveryFigure finds a veil by looking only at the first sub-entity, then gives the whole
    // entity back kFigureMaterial.
    if (!app.mRendering)
        return;
    for (MovingBody* body : app.mRendering->allBodies())
    {
        Ogre::Entity* figure = entityOf(body);
        if (figure && figure->getNumSubEntities() > 0 &&
            figure->getSubEntity(0)->getMaterialName() == kVeiledFigureMaterial)
            figure->setMaterialName(kFigureMaterial);
    }
}
} // namespace

bool AimingRig::exists()
{
    // The camera node stands for the whole rig.
    return scene()->hasSceneNode("NewCamera");
}

Ogre::Vector3 AimingRig::facing()
{
    // Because the player camera is attached under the rig's camera node, this direction turns with
    // the aimed body's node.
    return app.mCameraPlayer->getDerivedDirection();
}

void AimingRig::takeDown()
{
    // The aim line and the veils go first, while the selection and the bodies are still there to
    // find them.
    AimLine::remove();
    unveilEveryFigure();
    for (const char* name : kRigEntities)
        if (scene()->hasEntity(name))
            scene()->destroyEntity(name);
    for (const char* name : kRigNodes)
        if (scene()->hasSceneNode(name))
            scene()->destroySceneNode(name);
    // Ogre will not attach an object that is already attached, so the player camera is freed here
    // for the next build.
    if (app.mCameraPlayer->isAttached())
        app.mCameraPlayer->detachFromParent();
    // The marker node has just been destroyed; clearing the pointer keeps Keyboard::shoot from
    // reading it.
    if (app.mRendering)
        app.mRendering->mPowerMarkerNode = nullptr;
}

void AimingRig::build(SelectedFigure* selection)
{
    // Taking the rig down first frees the fixed names, so the creates below do not clash with an
    // earlier rig.
    takeDown();
    MovingBody* body = selection->getBody();
    Ogre::SceneNode* node = body->getNode();

    Ogre::SceneNode* cameraNode = node->createChildSceneNode("NewCamera");
    Ogre::SceneNode* powerBar = node->createChildSceneNode("Power");
    Ogre::SceneNode* marker = node->createChildSceneNode("SegnaForza");
    // Keyboard::shoot reads this node's x position as the power marker's place.
    app.mRendering->mPowerMarkerNode = marker;
    Ogre::Entity* arrowEntity = scene()->createEntity("freccia", "freccia.mesh");
    Ogre::Entity* barEntity = scene()->createEntity("energia", "energia.mesh");
    Ogre::Entity* markerEntity = scene()->createEntity("forza", "forza.mesh");
    marker->setScale(kMarkerScale);
    Ogre::SceneNode* arrow = node->createChildSceneNode("FrecciaPlayer");

    const bool away = selection->isAway();
    const bool ball = body->getKind() == "pallone";
    // An away ball takes the away layout; kBall is used only for a home ball.
    const RigLayout& layout = away ? kAwayFigure : ball ? kBall : kHomeFigure;
    // Goalkeepers are told apart by their node's name and take the closer keeper camera.
    const bool keeper = node->getName() == "fPortiere" || node->getName() == "cPortiere";

    turnPlayerCameraFor(away);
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
    cameraNode->attachObject(app.mCameraPlayer);
    // Placed once attached: the offset is measured from the figure, in
    // unscaled units.
    setCameraPosition(app.mCameraPlayer, keeper ? layout.keeperCamera : layout.camera);
    // Veiled last, once the body's entity and the rig are in place.
    veil(body);
}
