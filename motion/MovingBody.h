#pragma once

#include <OgreVector.h>

#include <string>

namespace Ogre
{
class SceneNode;
}

// The simulation record of the ball, a goalkeeper or an outfield figure:
// its scene node, its texts, and where and how fast it moves on the pitch.
// Positions and directions are in the pitch node's local frame.
class MovingBody
{
public:
    MovingBody(Ogre::SceneNode* node, const Ogre::Vector3& direction, float speed,
               const std::string& kind, const std::string& name, const std::string& role,
               const std::string& team, const std::string& skin);

    Ogre::SceneNode* getNode() { return mNode; }
    std::string getKind() { return mKind; }
    std::string getName() { return mName; }
    std::string getRole() { return mRole; }
    std::string getTeam() { return mTeam; }
    std::string getSkin() { return mSkin; }

    float getSpeed();
    void setSpeed(float speed);
    Ogre::Vector3 getDirection();
    void setDirection(const Ogre::Vector3& d);
    Ogre::Vector3 getWorldDirection();
    Ogre::Vector3 getPosition();
    void setPosition(Ogre::Vector3 p);
    void setPositionOnly(const Ogre::Vector3& p);
    void restoreOrCommit(bool restore);
    bool isLaunched();
    void setLaunched(bool launched);
    bool isInMotion();
    void setInMotion(bool inMotion);

    // One simulation step with the shared time step.
    void step();

    Ogre::Vector3 mRollAngles;
    Ogre::SceneNode* mNode;
    std::string mKind;
    std::string mName;
    std::string mRole;
    std::string mTeam;
    std::string mSkin;
    Ogre::Vector3 mDirection;
    Ogre::Vector3 mPosition;
    Ogre::Vector3 mStartPosition;
    float mSpeed;
    float mDeceleration;
    bool mLaunched;
    bool mInMotion;
};
