#pragma once

#include <OgreVector.h>

#include <string>

struct Match;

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
    // The fence, pitch-local: a body that reaches |x| = 46 or |z| = 47 is
    // put back a unit inside and bounces off.
    static constexpr float kFenceX = 46.0f;
    static constexpr float kFenceZ = 47.0f;
    static constexpr float kFencePutBack = 1.0f;

    MovingBody(Ogre::SceneNode* node, const Ogre::Vector3& direction, float speed,
               const std::string& kind, const std::string& name, const std::string& role,
               const std::string& team, const std::string& skin);

    Ogre::SceneNode* getNode() const { return mNode; }
    std::string getKind() const { return mKind; }
    std::string getName() const { return mName; }
    std::string getRole() const { return mRole; }
    std::string getTeam() const { return mTeam; }
    std::string getSkin() const { return mSkin; }

    float getSpeed() const;
    void setSpeed(float speed);
    Ogre::Vector3 getDirection() const;
    // Stores a world direction in pitch proportions: y dropped, z * 0.75.
    void setDirection(const Ogre::Vector3& d);
    static Ogre::Vector3 pitchDirectionOf(const Ogre::Vector3& d);
    // The stored direction back in world proportions: z * 4/3.
    Ogre::Vector3 getWorldDirection() const;
    Ogre::Vector3 getPosition() const;
    // Moves record and node and clears the node's turn; the start position
    // stays.
    void setPosition(Ogre::Vector3 p);
    // Moves the record only; the caller places the node.
    void setPositionOnly(const Ogre::Vector3& p);
    // true: back to the start position (record and node);
    // false: the current position becomes the start position.
    void restoreOrCommit(bool restore);
    bool isLaunched() const;
    void setLaunched(bool launched);
    bool isInMotion() const;
    void setInMotion(bool inMotion);
    // Stands still where it is: no speed, no slowing owed, neither flag.
    void stop();

    // One simulation step with its match's time step: advance from the
    // node's position, fence rebound, the ball's line and goal tests, the
    // goal frame, slowing down and stopping.
    void step(Match& match);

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

private:
    // The ball over a side line, into a goal, over a goal line.
    void checkBallLines(Match& match);
    // The ball in a goal: the cry, the score, the text and the board.
    void scoreGoal(Match& match);
    // The side netting and the posts.
    void deflectOffGoalFrame(Match& match);
};
