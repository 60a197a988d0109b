/*
 * Draws flat, coloured quads on the pitch through a named Ogre ManualObject that is reused between
 * frames. begin either reopens the existing object or creates it on its own scene node; band
 * appends quads; remove destroys the object and its node by name.
 */
#include "hud/GrassShape.h"

#include <Ogre.h>

namespace
{
constexpr float kNoLength = 1e-6f;
}

Ogre::ManualObject* GrassShape::begin(Ogre::SceneManager* scene, const char* object,
                                      const char* node)
{
    if (scene->hasManualObject(object))
    {
        Ogre::ManualObject* shape = scene->getManualObject(object);
        // Reopening section 0 replaces its geometry but keeps its material and its scene node.
        shape->beginUpdate(0);
        return shape;
    }
    Ogre::ManualObject* shape = scene->createManualObject(object);
    // Query flag 0 keeps scene queries from hitting the shape; it is marked dynamic because it is
    // rebuilt often.
    shape->setQueryFlags(0);
    shape->setDynamic(true);
    scene->getRootSceneNode()->createChildSceneNode(node)->attachObject(shape);
    shape->begin("Flickpit/LineaMira", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    return shape;
}

void GrassShape::remove(Ogre::SceneManager* scene, const char* object, const char* node)
{
    if (!scene)
        return;
    // Each part is checked on its own, so removing something already gone is harmless.
    if (scene->hasManualObject(object))
        scene->destroyManualObject(object);
    if (scene->hasSceneNode(node))
        scene->destroySceneNode(node);
}

void GrassShape::band(Ogre::ManualObject* shape, const Ogre::Vector3& a, const Ogre::Vector3& b,
                      float width, const Ogre::ColourValue& colour, float y)
{
    const Ogre::Vector3 from(a.x, y, a.z);
    const Ogre::Vector3 to(b.x, y, b.z);
    Ogre::Vector3 along = to - from;
    // When a and b coincide on the ground, a fixed direction avoids normalising a zero vector.
    if (along.squaredLength() < kNoLength)
        along = Ogre::Vector3::UNIT_Z;
    along.normalise();
    // For a band along UNIT_Z that is 2 wide, side is (-1,0,0), which puts the corners 1 unit to
    // each side.
    const Ogre::Vector3 side = along.crossProduct(Ogre::Vector3::UNIT_Y) * (width / 2);
    // Indices start after the vertices already in the shape, so several bands can share one begin.
    const Ogre::uint32 first = Ogre::uint32(shape->getCurrentVertexCount());
    for (const Ogre::Vector3& corner : {from - side, from + side, to + side, to - side})
    {
        shape->position(corner);
        shape->colour(colour);
    }
    shape->quad(first, first + 1, first + 2, first + 3);
}

float GrassShape::grassHeight(Ogre::SceneManager* scene)
{
    if (!scene->hasEntity("pavimento"))
        return 0.0f;
    return scene->getEntity("pavimento")->getWorldBoundingBox(true).getMaximum().y;
}
