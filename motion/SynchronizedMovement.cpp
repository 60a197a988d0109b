#include "motion/SynchronizedMovement.h"

#include "match/CameraPlacement.h"
#include "match/Match.h"
#include "rules/Referee.h"

#include <OgreCamera.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

SynchronizedMovement::SynchronizedMovement(Match& match)
    : mReferenceRate(0.0f), mRateUnset(true), mCurrent(Ogre::Vector3::ZERO),
      mTarget(Ogre::Vector3::ZERO), mStride(Ogre::Vector3::ZERO), mMatch(match)
{
}

float SynchronizedMovement::getStep(std::string name, float rate)
{
    // A rate of zero (no frame measured yet) is not latched: it would give
    // an endless stride.
    if (mRateUnset && rate > 0.0f)
    {
        mReferenceRate = rate;
        mRateUnset = false;
    }
    if (mRateUnset)
        return 0.0f;
    if (name == "energia")
        return 30.0f / mReferenceRate;
    return 0.0f;
}

void SynchronizedMovement::resetReference()
{
    mRateUnset = true;
}

float SynchronizedMovement::distance(const Ogre::Vector3& p, const Ogre::Vector3& q)
{
    int largest = 0;
    for (int i = 0; i < 3; ++i)
    {
        const int a = std::abs(static_cast<std::int32_t>(p[i]));
        const int b = std::abs(static_cast<std::int32_t>(q[i]));
        largest = std::max(largest, std::abs(a - b));
    }
    return float(largest);
}

void SynchronizedMovement::begin(Ogre::Vector3 from, Ogre::Vector3 to)
{
    mCurrent = from;
    mTarget = to;
    const float m = distance(from, to);
    // A leg of measure 0 arrives at its first advance; it never strides.
    if (m == 0.0f)
    {
        mStride = Ogre::Vector3::ZERO;
        return;
    }
    const float unit = 1.0f / m;
    mStride = Ogre::Vector3(unit * -(from.x - to.x), unit * -(from.y - to.y),
                            unit * -(from.z - to.z));
}

bool SynchronizedMovement::strideOrArrive(float length, float bound)
{
    // The measure compares magnitudes, so a leg that crosses an axis can
    // pass its target without ever coming within the bound; such a leg ends
    // once the point is beyond the target instead of flying on for ever.
    const bool passed = (mTarget - mCurrent).dotProduct(mStride) < 0.0f;
    if (distance(mCurrent, mTarget) >= bound && !passed)
    {
        mCurrent = mCurrent + length * mStride;
        return false;
    }
    return true;
}

Ogre::Vector3 SynchronizedMovement::advanceToEnd()
{
    if (!strideOrArrive(600.0f, 1000.0f))
        return mCurrent;
    mMatch->phase = 1;
    return mTarget;
}

Ogre::Vector3 SynchronizedMovement::advanceToSide()
{
    if (!strideOrArrive(600.0f, 1000.0f))
        return mCurrent;
    mMatch->phase = 99;
    const Ogre::Vector3 arrived = mTarget;
    // On to look down the pitch from behind the attacking team's own end;
    // "OpenGL" plays from the negative-z half.
    const Ogre::Vector3 behindEnd = mMatch->referee->getAttackingTeam() == "OpenGL"
                                        ? Ogre::Vector3(0, 15000, -35000)
                                        : Ogre::Vector3(0, 15000, 35000);
    begin(getCameraPosition(mMatch->camera), behindEnd);
    return arrived;
}

Ogre::Vector3 SynchronizedMovement::advanceToPlayer()
{
    if (!strideOrArrive(600.0f, 1000.0f))
        return mCurrent;
    mMatch->phase = 2;
    return mTarget;
}

Ogre::Vector3 SynchronizedMovement::advanceLook()
{
    if (!strideOrArrive(300.0f, 300.0f))
        return mCurrent;
    // The gaze is on the figure: now fly the camera to the player camera.
    // This one frame the camera looks at its own position.
    begin(getCameraPosition(mMatch->camera), mMatch->cameraPlayer->getDerivedPosition());
    mMatch->phase = 98;
    return mCurrent;
}
