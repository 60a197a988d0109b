#include "motion/CollisionManager.h"

#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchListener.h"
#include "match/SelectedFigure.h"
#include "motion/MotionDriver.h"
#include "motion/MovingBody.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"

#include <Ogre.h>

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

CollisionManager::CollisionManager(Match& match)
    : mStruck(nullptr), mStriker(nullptr), mMatch(match)
{
}

namespace
{
// One intersection query over the bodies, on the boxes of a fresh
// scene-graph update; `visit` sees every reported pair of two bodies.
template <typename Visit>
void forEachOverlappingPair(Ogre::SceneManager* scene, Visit visit)
{
    scene->getRootSceneNode()->_update(true, false);
    auto destroy = [scene](Ogre::IntersectionSceneQuery* q) { scene->destroyQuery(q); };
    std::unique_ptr<Ogre::IntersectionSceneQuery, decltype(destroy)> query(
        scene->createIntersectionQuery(CollisionManager::kQueryMask), destroy);
    query->setQueryMask(CollisionManager::kQueryMask);
    for (const auto& pair : query->execute().movables2movables)
    {
        // The aiming rig and anything else without a body are no contact.
        MovingBody* first = bodyOf(pair.first);
        MovingBody* second = bodyOf(pair.second);
        if (first && second)
            visit(first, second);
    }
}
} // namespace

void CollisionManager::detect()
{
    // Two bodies resting on each other are no contact of a shot or of a
    // defensive move: they would be "struck" with no speed over and over
    // and end the shot early. Only a goalkeeper being placed is seen that
    // way.
    const int phase = mMatch->phase;
    const bool restingPairsCount = phase != GamePhase::kShot && phase != GamePhase::kDefensiveMove;
    forEachOverlappingPair(mMatch->scene, [this, restingPairsCount](MovingBody* first, MovingBody* second) {
        consider(first, second, restingPairsCount);
    });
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
    MotionDriver* motion = mMatch->motion;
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
    Referee* referee = mMatch->referee;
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

    if (isGoalkeeper(struck) && (defensive || mMatch->keeperDefends))
    {
        struck->setSpeed(kParryingKeeperSpeed);
        const Ogre::Vector3 d = striker->getDirection();
        striker->setDirection(d - 2 * d.dotProduct(d) * d);
        striker->setSpeed(striker->getSpeed() + kParryBoost);
    }

    striker->setSpeed(striker->getSpeed() / kStrikerKeepsDivisor);
    mMatch->motion->mMoving.push_back(struck);
    mMatch->view().bodyStruck(striker, struck);
}

bool CollisionManager::touchesAnotherBody(Match& match, MovingBody* keeper)
{
    bool touches = false;
    forEachOverlappingPair(match.scene, [keeper, &touches](MovingBody* first, MovingBody* second) {
        if (first != second && (first == keeper || second == keeper))
            touches = true;
    });
    return touches;
}

bool CollisionManager::checkGoalkeeperPlacement()
{
    // Only the goalkeeper being placed matters: two other bodies resting
    // against each other, anywhere on the pitch, do not block it.
    Match& match = *mMatch;
    MovingBody* keeper = match.selection ? match.selection->getBody() : nullptr;
    const bool touches = keeper && touchesAnotherBody(match, keeper);
    match.referee->setContact(touches);
    RuleMessages& texts = *match.messages;
    match.say(touches ? texts.keeperTouchingText(match.language)
                      : texts.keeperPlacementText(match.language));
    return touches;
}
