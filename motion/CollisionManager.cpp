#include "motion/CollisionManager.h"

#include "app/Application.h"
#include "hud/Hud.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "motion/MotionDriver.h"
#include "motion/MovingBody.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"

#include <Ogre.h>
#include <Overlay/OgreOverlay.h>

#include <memory>

namespace
{
// A struck figure takes this share of the striker's speed; the ball takes
// all of it.
constexpr float kFigureShareDivisor = 1.5f;
// The striker keeps a third of its speed.
constexpr float kStrikerKeepsDivisor = 3.0f;
// A parrying goalkeeper moves off slowly, and the ball comes back with a
// little more speed than it had.
constexpr float kParryingKeeperSpeed = 0.2f;
constexpr float kParryBoost = 0.5f;
// Below this length the line between two bodies gives no direction.
constexpr float kShortestDirection = 1e-8f;

MovingBody* bodyOf(Ogre::MovableObject* object)
{
    const Ogre::Any& any = object->getUserObjectBindings().getUserAny();
    if (!any.has_value() || any.type() != typeid(MovingBody*))
        return nullptr;
    return Ogre::any_cast<MovingBody*>(any);
}

bool isBall(MovingBody* body)
{
    return body->getKind() == "pallone";
}

bool isGoalkeeper(MovingBody* body)
{
    return body->getKind() == "portiere";
}

std::string nodeName(MovingBody* body)
{
    return body->getNode()->getName();
}
} // namespace

CollisionManager::CollisionManager() : mStruck(nullptr), mStriker(nullptr) {}

void CollisionManager::detect()
{
    Ogre::SceneManager* scene = app.mSceneMgr;
    // The query tests the bounding boxes of the last scene-graph update.
    scene->getRootSceneNode()->_update(true, false);
    std::unique_ptr<Ogre::IntersectionSceneQuery, void (*)(Ogre::IntersectionSceneQuery*)> query(
        scene->createIntersectionQuery(kQueryMask),
        [](Ogre::IntersectionSceneQuery* q) { app.mSceneMgr->destroyQuery(q); });
    query->setQueryMask(kQueryMask);

    // Two bodies resting on each other are no contact of a shot or of a
    // defensive move: they would be "struck" with no speed over and over
    // and end the shot early. Only a goalkeeper being placed is seen that
    // way.
    const bool restingPairsCount =
        gamePhase != GamePhase::kShot && gamePhase != GamePhase::kDefensiveMove;
    for (const auto& pair : query->execute().movables2movables)
    {
        // The aiming rig and anything else without a body are no contact.
        MovingBody* first = bodyOf(pair.first);
        MovingBody* second = bodyOf(pair.second);
        if (first && second)
            consider(first, second, restingPairsCount);
    }
}

void CollisionManager::consider(MovingBody* first, MovingBody* second, bool restingPairsCount)
{
    if (!restingPairsCount && !first->isLaunched() && !first->isInMotion() &&
        !second->isLaunched() && !second->isInMotion())
        return;
    if (first->isLaunched())
    {
        if (!second->isInMotion())
        {
            mStruck = second;
            mStriker = first;
        }
    }
    else if (!first->isInMotion())
    {
        mStruck = first;
        mStriker = second;
    }
}

MovingBody* CollisionManager::getStruck()
{
    return mStruck;
}

MovingBody* CollisionManager::getStriker()
{
    return mStriker;
}

bool CollisionManager::hasCollision()
{
    return mStruck != nullptr;
}

void CollisionManager::strikeInShot()
{
    strike(false);
}

void CollisionManager::strikeInDefensiveMove()
{
    strike(true);
}

void CollisionManager::countRepeat()
{
    MotionDriver* motion = app.mMotion;
    const std::string struck = nodeName(mStruck);
    const std::string striker = nodeName(mStriker);
    if (struck == motion->mLastStruck && striker == motion->mLastStriker)
        ++motion->mRepeatCount;
    motion->mLastStruck = struck;
    motion->mLastStriker = striker;
}

void CollisionManager::strike(bool defensive)
{
    MovingBody* struck = mStruck;
    MovingBody* striker = mStriker;
    Referee* referee = app.mReferee;
    countRepeat();

    if (defensive)
        referee->setContact(true);
    else if (struck->getTeam() != striker->getTeam() &&
             striker->getTeam() == referee->getAttackingTeam() && !isBall(struck) &&
             !isBall(striker))
        referee->checkFoul();

    struck->setInMotion(true);
    struck->setLaunched(true);

    // The struck body goes off along the line from the striker to it.
    Ogre::Vector3 away =
        struck->getNode()->_getDerivedPosition() - striker->getNode()->_getDerivedPosition();
    const float length = away.length();
    if (length > kShortestDirection)
        away = away / length;
    struck->setDirection(away);

    if (isBall(struck))
    {
        struck->setSpeed(striker->getSpeed());
        referee->noteBallTouch(striker->getTeam());
    }
    else
    {
        struck->setSpeed(striker->getSpeed() / kFigureShareDivisor);
    }
    if (isBall(striker))
        referee->noteBallTouch(struck->getTeam());

    if (isGoalkeeper(struck) && (defensive || keeperDefends))
    {
        struck->setSpeed(kParryingKeeperSpeed);
        const Ogre::Vector3 d = striker->getDirection();
        striker->setDirection(d - 2 * d.dotProduct(d) * d);
        striker->setSpeed(striker->getSpeed() + kParryBoost);
    }

    striker->setSpeed(striker->getSpeed() / kStrikerKeepsDivisor);
    app.mMotion->mMoving.push_back(struck);
}

void CollisionManager::checkGoalkeeperPlacement()
{
    detect();
    Referee* referee = app.mReferee;
    if (hasCollision() && (isGoalkeeper(mStruck) || isGoalkeeper(mStriker)))
    {
        if (app.mHud)
            app.mHud->showRefereeMessage(app.mMessages->keeperIllegalText(app.mLanguage))->show();
        referee->setContact(true);
    }
    else
    {
        referee->setContact(false);
        if (app.mHud)
            app.mHud->hideReferee();
    }
}
