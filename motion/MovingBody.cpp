#include "motion/MovingBody.h"

#include "match/MatchState.h"

#include <OgreSceneNode.h>

MovingBody::MovingBody(Ogre::SceneNode* node, const Ogre::Vector3& direction, float speed,
                       const std::string& kind, const std::string& name, const std::string& role,
                       const std::string& team, const std::string& skin)
    : mRollAngles(Ogre::Vector3::ZERO), mNode(node), mKind(kind), mName(name), mRole(role),
      mTeam(team), mSkin(skin), mDirection(direction), mPosition(node->getPosition()),
      mStartPosition(node->getPosition()), mSpeed(speed), mDeceleration(0.0f), mLaunched(false),
      mInMotion(false)
{
}

float MovingBody::getSpeed() const
{
    return mSpeed;
}

void MovingBody::setSpeed(float speed)
{
    mSpeed = speed;
}

Ogre::Vector3 MovingBody::getDirection() const
{
    return mDirection;
}

void MovingBody::setDirection(const Ogre::Vector3& d)
{
    // The pitch is scaled 300 across and 400 along: a world direction keeps
    // its x and has its z scaled by 300/400 in pitch proportions.
    mDirection = Ogre::Vector3(d.x, 0.0f, (3.0f * d.z) * 0.25f);
}

Ogre::Vector3 MovingBody::getWorldDirection() const
{
    return Ogre::Vector3(mDirection.x, 0.0f, (4.0f * mDirection.z) / 3.0f);
}

Ogre::Vector3 MovingBody::getPosition() const
{
    return mPosition;
}

void MovingBody::setPosition(Ogre::Vector3 p)
{
    mPosition = p;
    mNode->setPosition(p);
    mNode->resetOrientation();
}

void MovingBody::setPositionOnly(const Ogre::Vector3& p)
{
    mPosition = p;
}

void MovingBody::restoreOrCommit(bool restore)
{
    if (restore)
    {
        mNode->setPosition(mStartPosition);
        mPosition = mStartPosition;
    }
    else
    {
        mStartPosition = mPosition;
    }
}

bool MovingBody::isLaunched() const
{
    return mLaunched;
}

void MovingBody::setLaunched(bool launched)
{
    mLaunched = launched;
}

bool MovingBody::isInMotion() const
{
    return mInMotion;
}

void MovingBody::setInMotion(bool inMotion)
{
    mInMotion = inMotion;
}

void MovingBody::step()
{
    // 1. Advance from where the node stands (the frame loop keeps the node
    //    on the record while the body moves).
    const float t = float(timeStep);
    const Ogre::Vector3 velocity = mSpeed * mDirection;
    mPosition = mNode->getPosition() + t * velocity;

    // 2. The fence: the body is put back inside and bounces off, slower.
    if (mPosition.x <= -46.0f)
    {
        mPosition.x = -45.0f;
        mDirection.x = -mDirection.x;
        mSpeed = mSpeed / 1.5f;
    }
    if (mPosition.z >= 47.0f)
    {
        mPosition.z = 46.0f;
        mDirection.z = -mDirection.z;
        mSpeed = mSpeed / 1.5f;
    }
    if (mPosition.z <= -47.0f)
    {
        mPosition.z = -46.0f;
        mDirection.z = -mDirection.z;
        mSpeed = mSpeed / 1.5f;
    }
    if (mPosition.x > 46.0f)
    {
        mPosition.x = 45.0f;
        mDirection.x = -mDirection.x;
        mSpeed = mSpeed / 1.5f;
    }

    // 3. The ball's line and goal tests (side line, goal, goal line) go
    //    here, on the position after the rebound.

    // 4. The goal frame's side netting and posts, for every kind, go here.

    // 5. Slowing down. A figure's deceleration grows while it runs; the
    //    ball loses a fixed amount every step and rolls as it goes.
    if (mKind == "omino" || mKind == "portiere")
    {
        if (mSpeed > 0.002)
        {
            mSpeed = float(mSpeed - mDeceleration * timeStep);
            mDeceleration = float(mDeceleration + 0.002 * timeStep);
        }
        else
        {
            mSpeed = 0.0f;
            mDeceleration = 0.0f;
        }
    }
    else
    {
        if (mSpeed > 0.002)
        {
            mRollAngles.x = 50.0f * mDirection.x * mSpeed;
            mRollAngles.z = 50.0f * mDirection.z * mSpeed;
            mSpeed = float(mSpeed - 0.03);
        }
        else
        {
            mSpeed = 0.0f;
        }
    }

    // 6. Motion stays on the pitch plane.
    mDirection.y = 0.0f;
}
