#pragma once

#include <OgreColourValue.h>
#include <OgreVector.h>

namespace Ogre
{
class ManualObject;
class SceneManager;
}

// A flat shape lying on the grass of a match's scene under names of its
// own (the aim line, the shot guide): made the first time it is drawn,
// drawn anew in place, and gone with its names. No query sees it: it is no
// body, and no pick hits it.
class GrassShape
{
public:
    // The shape emptied and ready for its quads; end() it once drawn.
    static Ogre::ManualObject* begin(Ogre::SceneManager* scene, const char* object,
                                     const char* node);
    static void remove(Ogre::SceneManager* scene, const char* object, const char* node);

    // A flat quad at height `y` from `a` to `b` (their heights aside),
    // `width` wide.
    static void band(Ogre::ManualObject* shape, const Ogre::Vector3& a, const Ogre::Vector3& b,
                     float width, const Ogre::ColourValue& colour, float y);

    // The top of the grass ("pavimento"), 0 before the pitch stands.
    static float grassHeight(Ogre::SceneManager* scene);
};
