#pragma once

#include <OgreVector.h>

class MovingBody;

// The line on the pitch that shows where an aimed shot goes: from the
// front of the aimed body along the way the flick would send it, up to the
// first body it would run into, or to the fence when nothing stands in the
// way. It is worked out from what the shot itself uses: the facing the
// flick takes (AimingRig::facing), the direction a launch stores, and the
// boxes the collision query tests. It follows the aim every tick while a
// body is aimed or powered and is gone at any other time; it lives in the
// scene only under its own name, so emptying the scene takes it along.
class AimLine
{
public:
    struct Path
    {
        // World positions on the pitch plane of the aimed body's centre.
        Ogre::Vector3 from;
        Ogre::Vector3 to;
        // The first body in the way, or nullptr when the fence comes first.
        MovingBody* firstInTheWay = nullptr;
    };

    // Where a flick of `body` along the world `facing` runs: from the front
    // of its box to where its box first touches another body's box.
    static Path trace(MovingBody* body, const Ogre::Vector3& facing);

    // One tick: drawn for the aimed body while there is an aim, removed
    // otherwise. Only a match with a display draws it.
    static void follow();
    static void remove();
    static bool isShown();

    // The scene names of the line.
    static const char* const kObjectName;
    static const char* const kNodeName;
};
