/*
 * Checks the helpers that place, read back and aim a camera. On a node under scaled parents, the
 * offset given to setCameraPosition comes out in world units regardless of the inherited scale,
 * and it turns with the node. On a detached camera, the position is a world position, and
 * cameraLookAt points the camera at a target.
 */
#include "match/CameraPlacement.h"
#include "tests/support/HeadlessOgre.h"

#include <Ogre.h>

using CameraPlacementTest = HeadlessOgreTest;

TEST_F(CameraPlacementTest, AnAttachedCameraStandsAtItsUnscaledOffsetFromTheNode)
{
    // A figure's node as the match builds it: under the pitch node, whose
    // scale it inherits, at local (28, 0, -30).
    Ogre::SceneNode* pitch = sceneMgr->getRootSceneNode()->createChildSceneNode("CampoNode");
    // The node's world position is its local one times this scale: (28 × 300, 0, -30 × 400) =
    // (8400, 0, -12000).
    pitch->setScale(300, 0.2f, 400);
    Ogre::SceneNode* figure = pitch->createChildSceneNode("cTerzinoDx");
    // Together with the pitch, the figure's children inherit a scale of (37.5, 30, 40), yet the
    // expected camera offset below is exactly (0, 1000, -2500) in world units.
    figure->setScale(0.125f, 150, 0.1f);
    figure->setPosition(28, 0, -30);
    Ogre::SceneNode* rig = figure->createChildSceneNode("NewCamera");

    Ogre::Camera* camera = sceneMgr->createCamera("CameraPlayer");
    rig->attachObject(camera);
    setCameraPosition(camera, Ogre::Vector3(0, 1000, -2500));
    // Nothing is rendered, so the derived transforms must be brought up to date by hand before
    // they are read.
    sceneMgr->getRootSceneNode()->_update(true, false);

    const Ogre::Vector3 figureAt = figure->_getDerivedPosition();
    EXPECT_EQ(figureAt, Ogre::Vector3(8400, 0, -12000));
    const Ogre::Vector3 at = camera->getDerivedPosition();
    EXPECT_NEAR(at.x, figureAt.x, 1e-2);
    EXPECT_NEAR(at.y, figureAt.y + 1000, 1e-2);
    EXPECT_NEAR(at.z, figureAt.z - 2500, 1e-2);
    // Reading back gives the offset as it was set, not a scaled local value.
    const Ogre::Vector3 back = getCameraPosition(camera);
    EXPECT_NEAR(back.y, 1000, 1e-3);
    EXPECT_NEAR(back.z, -2500, 1e-3);

    // Turned with its node, the offset turns too.
    figure->yaw(Ogre::Degree(180));
    sceneMgr->getRootSceneNode()->_update(true, false);
    const Ogre::Vector3 turned = camera->getDerivedPosition();
    EXPECT_NEAR(turned.z, figureAt.z + 2500, 1e-1);
}

TEST_F(CameraPlacementTest, ADetachedCameraStandsAtItsWorldPosition)
{
    Ogre::Camera* camera = sceneMgr->createCamera("Camera");
    setCameraPosition(camera, Ogre::Vector3(0, 15000, -35000));
    cameraLookAt(camera, Ogre::Vector3::ZERO);
    EXPECT_EQ(getCameraPosition(camera), Ogre::Vector3(0, 15000, -35000));
    EXPECT_EQ(camera->getDerivedPosition(), Ogre::Vector3(0, 15000, -35000));
    const Ogre::Vector3 gaze = camera->getDerivedDirection();
    // The camera looks from (0, 15000, -35000) towards the origin, along (0, -15000, 35000); a dot
    // product of 1 between the unit vectors means the same direction.
    EXPECT_NEAR(gaze.dotProduct(Ogre::Vector3(0, -15000, 35000).normalisedCopy()), 1.0, 1e-5);
}
