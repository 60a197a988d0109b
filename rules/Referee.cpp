#include "rules/Referee.h"

#include "app/Application.h"
#include "match/Rendering.h"
#include "motion/MovingBody.h"

#include <OgreSceneNode.h>

#include <utility>

Referee::Referee()
    : mScoreDirectX(0), mScoreOpenGL(0), mEventWhistled(false), mKeepCount(0),
      mAttackingTeam("OpenGL"), mDefendingTeam("Direct-X"), mLastTouch(""), mFirstTouch(""),
      mSideOut(false), mGoalLineOut(false), mFoul(false), mContact(false), mGoalState(0),
      mOutPosition(Ogre::Vector3::ZERO)
{
}

int Referee::getGoalState() const
{
    return mGoalState;
}

void Referee::setGoalState(int state)
{
    mGoalState = state;
}

std::string Referee::getAttackingTeam() const
{
    return mAttackingTeam;
}

std::string Referee::getDefendingTeam() const
{
    return mDefendingTeam;
}

void Referee::swapTurn()
{
    std::swap(mAttackingTeam, mDefendingTeam);
}

Ogre::Vector3 Referee::ballPosition()
{
    if (!app.mRendering || !app.mRendering->mBall)
        return Ogre::Vector3::ZERO;
    return app.mRendering->mBall->getNode()->getPosition();
}

void Referee::markSideOut()
{
    if (mGoalLineOut)
        return;
    mSideOut = true;
    mOutPosition = ballPosition();
}

void Referee::markGoalLineOut()
{
    if (mSideOut)
        return;
    mGoalLineOut = true;
    mOutPosition = ballPosition();
}

bool Referee::isFoul() const
{
    return mFoul;
}

void Referee::checkFoul()
{
    if (mFirstTouch != mAttackingTeam || mFirstTouch.empty())
        mFoul = true;
}

void Referee::noteBallTouch(const std::string& team)
{
    if (mFirstTouch.empty())
        mFirstTouch = team;
    mLastTouch = team;
}

void Referee::setContact(bool contact)
{
    mContact = contact;
}

bool Referee::hasContact() const
{
    return mContact;
}

void Referee::resetForKickOff()
{
    mLastTouch = "";
    mFirstTouch = "";
    mSideOut = false;
    mGoalLineOut = false;
    mFoul = false;
    mContact = false;
    mEventWhistled = false;
    mOutPosition = Ogre::Vector3::ZERO;
    mGoalState = 0;
    mKeepCount = 0;
}
