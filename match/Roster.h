#pragma once

#include "match/Rendering.h"

#include <OgreVector.h>

class MovingBody;

// One figure of the match: its scene names, its texts, and where it stands
// at the first kick-off and after a goal (pitch-local units).
struct RosterEntry
{
    const char* node;
    const char* entity;
    // The mesh, or nullptr for a copy of the side's first outfield figure.
    const char* mesh;
    const char* kind;
    const char* name;
    const char* roleItalian;
    const char* roleEnglish;
    const char* team;
    const char* skin;
    Ogre::Vector3 kickOff;
    Ogre::Vector3 afterGoal;
    MovingBody* Rendering::*member;
};

// The twenty-two figures in the order they are made: both goalkeepers, the
// home side's ten, the away side's ten.
class Roster
{
public:
    static constexpr int kFigures = 22;
    static const RosterEntry kEntries[kFigures];

    // Where the ball waits for every kick-off.
    static const Ogre::Vector3 kBallSpot;

    // The pitch node's scale: every game position is in its local frame.
    static const Ogre::Vector3 kPitchScale;
    // Scales and places in the pitch's frame that give the meshes their
    // world size.
    static const Ogre::Vector3 kBallScale;
    static const Ogre::Vector3 kFigureScale;
    static const Ogre::Vector3 kFenceScale;
    static const Ogre::Vector3 kFencePosition;
    static const Ogre::Vector3 kGoalScale;
    static const Ogre::Vector3 kGoal1Position;
    static const Ogre::Vector3 kGoal2Position;
};
