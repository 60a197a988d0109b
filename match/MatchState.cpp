/*
 * Binds each shared name to its field of the shown match, so reads and writes through them change
 * that match's own state.
 */
#include "match/MatchState.h"

#include "match/Match.h"

int& gamePhase = Match::shown().phase;
double& timeStep = Match::shown().timeStep;
bool& keeperDefends = Match::shown().keeperDefends;
Ogre::Vector3& cameraHome = Match::shown().cameraHome;
bool& defensiveMove = Match::shown().defensiveMove;
bool& matchOver = Match::shown().matchOver;
// A plain global, not a field of any match, so copies of a match do not carry it.
bool ctrlHeld = false;
