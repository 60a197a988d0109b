#pragma once

#include <OgreVector.h>

// The shown match's state under the game's shared names: each is the
// field of Match::shown() (match/Match.h), for the code that serves the
// players (the listeners, the screens, the head-up display, the tests).
// The rule code itself reads and writes the state of its own match.

// The stage of the match, or of the start screens:
//   30 language screen, 31 instructions screen,
//   1 choose a figure, 2 aim, 3 power, 4 shot in motion,
//   6 goalkeeper being placed, 7 defensive move in motion,
//   20 goalkeeper question, 95 camera to the side view,
//   99 camera behind the attacking end (or to a chosen view),
//   97 camera turns to the selected figure, 98 camera flies to it,
//   100 closing ceremony.
extern int& gamePhase;

// The time step handed to every body stepped in one simulation tick.
extern double& timeStep;

// A goalkeeper struck during a shot parries only while this is true.
extern bool& keeperDefends;

// Where the overview camera goes next.
extern Ogre::Vector3& cameraHome;

// The next shot is a defensive move.
extern bool& defensiveMove;

// A side has scored its third goal.
extern bool& matchOver;

// The left Control key is down: mouse motion does not pick figures. The
// keyboard's own state, not the match's.
extern bool ctrlHeld;
