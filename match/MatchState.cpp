#include "match/MatchState.h"

int gamePhase = 1;
double timeStep = 1.0;
bool keeperDefends = true;
Ogre::Vector3 cameraHome(0, 0, 0);
bool ctrlHeld = false;
bool defensiveMove = false;
bool matchOver = false;
