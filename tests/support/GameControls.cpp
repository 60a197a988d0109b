/*
 * Converts world points into the pointer fractions that GameControls takes, as seen through the
 * application's overview camera.
 */
#include "tests/support/GameControls.h"

#include "app/Application.h"
#include "motion/MovingBody.h"

#include <Ogre.h>

Ogre::Vector2 GameControls::screenPoint(const Ogre::Vector3& world)
{
    const Ogre::Vector3 ndc =
        app.mCamera->getProjectionMatrix() * (app.mCamera->getViewMatrix() * world);
    // Maps normalised device coordinates from -1..1 to 0..1, with y flipped: NDC (0, 0) becomes
    // (0.5, 0.5), and NDC (1, 1) becomes (1, 0), the top right.
    return Ogre::Vector2((ndc.x + 1) / 2, (1 - ndc.y) / 2);
}

Ogre::Vector2 GameControls::screenPointOf(MovingBody* body)
{
    // The scene graph is updated first, or the bounding box could still reflect the body's
    // previous place.
    app.mSceneMgr->getRootSceneNode()->_update(true, false);
    Ogre::MovableObject* figure = body->getNode()->getAttachedObject(0);
    return screenPoint(figure->getWorldBoundingBox(true).getCenter());
}
