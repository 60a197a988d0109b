#include "motion/MovingBody.h"

#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchListener.h"
#include "rules/Referee.h"

#include <OgreSceneNode.h>

#include <cmath>

namespace
{
// The pitch's lines, pitch-local: the ball is out at |x| >= 42 or
// |z| >= 45, and in a goal at |x| < 7.75 beyond a goal line.
constexpr float kSideLine = 42.0f;
constexpr float kGoalLine = 45.0f;
constexpr float kGoalMouthHalfWidth = 7.75f;

// The side netting of each goal, beyond its goal line.
constexpr float kNettingInner = 5.75f;
constexpr float kNettingOuter = 9.25f;

// A post: its centre, and the zone in front of it that turns a body back
// into the field, set down on the line in front of the posts.
struct Post
{
    float x, z;
    float minX, maxX, minZ, maxZ;
    float setBackZ;
};
const Post kPosts[] = {
    {-6.75f, -42.0f, -8.0f, -5.5f, -44.0f, -42.0f, -40.0f},
    {6.75f, -42.0f, 5.5f, 8.0f, -44.0f, -42.0f, -40.0f},
    {-6.75f, 42.0f, -8.0f, -5.5f, 42.0f, 44.0f, 40.0f},
    {6.75f, 42.0f, 5.5f, 8.0f, 42.0f, 44.0f, 40.0f},
};
// Below this length the line to a post's centre gives no direction.
constexpr float kShortestDirection = 1e-8f;

bool within(float v, float low, float high)
{
    return v >= low && v <= high;
}
} // namespace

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
    mDirection = pitchDirectionOf(d);
}

Ogre::Vector3 MovingBody::pitchDirectionOf(const Ogre::Vector3& d)
{
    // The pitch is scaled 300 across and 400 along: a world direction keeps
    // its x and has its z scaled by 300/400 in pitch proportions.
    return Ogre::Vector3(d.x, 0.0f, (3.0f * d.z) * 0.25f);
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

void MovingBody::stop()
{
    mSpeed = 0.0f;
    mDeceleration = 0.0f;
    mLaunched = false;
    mInMotion = false;
}

void MovingBody::step(Match& match)
{
    const double stepLength = match.timeStep;
    // 1. Advance from where the node stands (the frame loop keeps the node
    //    on the record while the body moves).
    const float t = float(stepLength);
    const Ogre::Vector3 velocity = mSpeed * mDirection;
    mPosition = mNode->getPosition() + t * velocity;

    // 2. The fence: the body is put back inside and bounces off, slower.
    if (mPosition.x <= -kFenceX)
    {
        mPosition.x = -(kFenceX - kFencePutBack);
        mDirection.x = -mDirection.x;
        mSpeed = mSpeed / 1.5f;
    }
    if (mPosition.z >= kFenceZ)
    {
        mPosition.z = kFenceZ - kFencePutBack;
        mDirection.z = -mDirection.z;
        mSpeed = mSpeed / 1.5f;
    }
    if (mPosition.z <= -kFenceZ)
    {
        mPosition.z = -(kFenceZ - kFencePutBack);
        mDirection.z = -mDirection.z;
        mSpeed = mSpeed / 1.5f;
    }
    if (mPosition.x > kFenceX)
    {
        mPosition.x = kFenceX - kFencePutBack;
        mDirection.x = -mDirection.x;
        mSpeed = mSpeed / 1.5f;
    }

    // 3. The ball's side lines, goal mouths and goal lines, on the position
    //    after the rebound. A defensive move moves the ball only by a
    //    forbidden contact, which puts it back: it scores nothing and puts
    //    nothing out.
    if (mKind == "pallone" && match.phase != GamePhase::kDefensiveMove)
        checkBallLines(match);

    // 4. The goal frame turns every kind of body away.
    deflectOffGoalFrame(match);

    // 5. Slowing down. A figure's deceleration grows while it runs; the
    //    ball loses a fixed amount every step and rolls as it goes.
    if (mKind == "omino" || mKind == "portiere")
    {
        if (mSpeed > 0.002)
        {
            mSpeed = float(mSpeed - mDeceleration * stepLength);
            mDeceleration = float(mDeceleration + 0.002 * stepLength);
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

void MovingBody::checkBallLines(Match& match)
{
    Referee* referee = match.referee;
    const float x = mPosition.x;
    const float z = mPosition.z;
    if (x <= -kSideLine || x >= kSideLine)
        referee->markSideOut();
    const bool beyondGoalLine = z < -kGoalLine || z > kGoalLine;
    if (x > -kGoalMouthHalfWidth && x < kGoalMouthHalfWidth && beyondGoalLine &&
        referee->getGoalState() == 0)
        scoreGoal(match);
    if ((z <= -kGoalLine || z >= kGoalLine) && referee->getGoalState() == 0)
        referee->markGoalLineOut();
}

void MovingBody::scoreGoal(Match& match)
{
    Referee* referee = match.referee;
    referee->setGoalState(1);
    // The positive-z goal is Direct-X's: a ball in it is OpenGL's goal.
    if (mPosition.z >= 0)
    {
        ++referee->mScoreOpenGL;
        referee->mConcededBy = "Direct-X";
    }
    else
    {
        ++referee->mScoreDirectX;
        referee->mConcededBy = "OpenGL";
    }
    referee->announceGoal();
    match.view().goalScored(referee->mScoreDirectX, referee->mScoreOpenGL);
}

void MovingBody::deflectOffGoalFrame(Match& match)
{
    const float x = mPosition.x;
    const float z = mPosition.z;
    // The side netting sends a body back across.
    const bool beyondGoalLine = z <= -kGoalLine || z >= kGoalLine;
    for (int side : {-1, 1})
        if (beyondGoalLine && within(side * x, kNettingInner, kNettingOuter))
            mDirection.x = -mDirection.x;

    for (const Post& post : kPosts)
    {
        if (!within(mPosition.x, post.minX, post.maxX) ||
            !within(mPosition.z, post.minZ, post.maxZ))
            continue;
        Ogre::Vector3 d(post.x - mPosition.x, 0.0f, post.z - mPosition.z);
        const float length = d.length();
        if (length > kShortestDirection)
            d = d / length;
        mPosition.z = post.setBackZ;
        mDirection = d;
        match.view().postStruck(this);
    }
}
