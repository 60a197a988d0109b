#pragma once

#include "match/MatchLink.h"

#include <OgreVector.h>

#include <string>

// Moves a point in a straight line towards a target in fixed strides, one
// stride per call, and moves the game on when the point arrives. The camera
// flights of the frame loop use it: 95 -> 99 -> 1 brings the overview camera
// to the side view and then behind the attacking end; 97 -> 98 -> 2 turns it
// towards the selected figure and flies it to the figure's own camera. It
// also gives the power marker its stride.
class SynchronizedMovement
{
public:
    explicit SynchronizedMovement(Match& match);
    virtual ~SynchronizedMovement() = default;

    // The stride of a paced movement at the given frame rate. The first
    // positive rate asked with is latched and used from then on; "energia",
    // the power marker, strides 30 / rate. Other names have no stride (0).
    virtual float getStep(std::string name, float rate);
    // Lets the next getStep latch a new rate.
    virtual void resetReference();
    // Stride 600 while 1000 or more remain; on arrival phase 1 and the target.
    virtual Ogre::Vector3 advanceToEnd();
    // Stride 600 while 1000 or more remain; on arrival phase 99, the flight
    // behind the attacking team's end begins, and the old target is returned.
    virtual Ogre::Vector3 advanceToSide();
    // Starts a leg from `from` to `to`.
    virtual void begin(Ogre::Vector3 from, Ogre::Vector3 to);
    // Stride 600 while 1000 or more remain; on arrival phase 2 and the target.
    virtual Ogre::Vector3 advanceToPlayer();
    // Stride 300 while 300 or more remain; on arrival the flight to the
    // player camera begins, phase 98, and the new leg's start is returned.
    virtual Ogre::Vector3 advanceLook();

    // How far apart two points are for the flights: the largest difference
    // of magnitudes over the three axes, each coordinate first cut towards
    // zero to a whole number. (-100, 0, 0) and (100, 0, 0) are 0 apart.
    static float distance(const Ogre::Vector3& p, const Ogre::Vector3& q);

    float mReferenceRate;
    bool mRateUnset;
    Ogre::Vector3 mCurrent;
    Ogre::Vector3 mTarget;
    Ogre::Vector3 mStride;

private:
    // The match whose cameras fly and whose phase moves on.
    MatchLink mMatch;
    // One stride of `length` unless the leg has arrived: less than `bound`
    // remains, or the point has gone past the target along the leg. True
    // when it arrived (the point is left where it is).
    bool strideOrArrive(float length, float bound);
};
