#pragma once

#include <OgreVector.h>

struct Match;

// What hangs on a figure while it is aimed: the player camera on its node
// "NewCamera", the arrow "freccia" on "FrecciaPlayer", the power bar
// "energia" on "Power" and the power marker "forza" on "SegnaForza".
class AimingRig
{
public:
    // Builds the rig on the match's selected body, the player camera behind
    // it on its side of the pitch. A rig still standing is taken down first.
    static void build(Match& match);

    // Takes the rig down wherever it stands: the three entities, the four
    // nodes (which lets the player camera go). Nothing happens without one.
    static void takeDown(Match& match);

    static bool exists(const Match& match);

    // The way a flick of the aimed body goes, as the player camera on its
    // rig faces (in the world; the launch drops its height).
    static Ogre::Vector3 facing(const Match& match);
};
