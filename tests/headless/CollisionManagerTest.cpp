/*
 * Exercises the collision manager in three ways: the pair rule that picks the struck body and the
 * striker, what a strike gives each body in a shot or a defensive move, and the scene query that
 * finds pairs in each phase. It also checks the motion driver's count of the same pair struck
 * again and again, and the contacts, fouls and touches the referee records. Bodies, the referee
 * and the motion driver come from the headless match fixture. pair() hands a manager its two
 * bodies directly, so the strike tests do not depend on detection.
 */
#include "app/Application.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "motion/CollisionManager.h"
#include "motion/MotionDriver.h"
#include "motion/MovingBody.h"
#include "motion/SynchronizedMovement.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"
#include "tests/support/HeadlessMatch.h"

#include <Ogre.h>

#include <vector>

namespace
{
// Bodies on plain nodes (or on small boxes the intersection query sees),
// a referee and a motion driver reached through the application object.
class CollisionManagerTest : public HeadlessMatchTest
{
protected:
    void SetUp() override
    {
        HeadlessMatchTest::SetUp();
        // The shot phase with a defending goalkeeper is the default; the cases change these where
        // they need to.
        gamePhase = GamePhase::kShot;
        keeperDefends = true;
    }

    // A body counts as moving for the pair rule only when it is both launched and in motion, so
    // both flags are set together.
    static void setGoing(MovingBody* b, float speed, const Ogre::Vector3& direction)
    {
        b->setSpeed(speed);
        b->setDirection(direction);
        b->setLaunched(true);
        b->setInMotion(true);
    }

    // Bypasses detect(): the strike methods work on whatever struck body and striker the manager
    // holds.
    CollisionManager pair(MovingBody* struck, MovingBody* striker)
    {
        CollisionManager c{Match::shown()};
        c.mStruck = struck;
        c.mStriker = striker;
        return c;
    }
};
} // namespace

// With s = 1.2, a figure gives the resting ball s and keeps s / 3 = 0.4, while the ball gives a
// resting figure s / 1.5 = 0.8. A parry leaves the goalkeeper 0.2 and the ball (s + 0.5) / 3 ≈
// 0.567, turned back along z. With keeperDefends false the goalkeeper is treated as a figure,
// except in a defensive move, which parries regardless.
TEST_F(CollisionManagerTest, WhatTheStruckAndTheStrikerGetInAShot)
{
    struct Case
    {
        const char* what;
        const char* struckKind;
        const char* strikerKind;
        bool keeperDefends;
        bool defensive;
        float struckSpeed, strikerSpeed;
        Ogre::Vector3 strikerDirection;
    };
    const float s = 1.2f;
    // The ball arrives straight along z: stored (0, 0, 0.75).
    const Ogre::Vector3 alongZ(0, 0, 0.75f);
    const Case cases[] = {
        {"a figure on the resting ball", "pallone", "omino", true, false, s, s / 3, alongZ},
        {"the ball on a resting figure", "omino", "pallone", true, false, s / 1.5f, s / 3, alongZ},
        {"the parry", "portiere", "pallone", true, false, 0.2f, (s + 0.5f) / 3,
         Ogre::Vector3(0, 0, -0.0703125f)},
        {"no parry when the goalkeeper shoots", "portiere", "pallone", false, false, s / 1.5f,
         s / 3, alongZ},
        {"a defensive move always parries", "portiere", "pallone", false, true, 0.2f,
         (s + 0.5f) / 3, Ogre::Vector3(0, 0, -0.0703125f)},
    };
    for (const Case& c : cases)
    {
        // Bodies, the moving list and the scene are emptied before each case, so the names
        // "struck" and "striker" can be used again and the moving list holds only this case's
        // body.
        bodies.clear();
        motion.mMoving.clear();
        sceneMgr->clearScene();
        keeperDefends = c.keeperDefends;
        MovingBody* struck = body("struck", c.struckKind, "Direct-X", Ogre::Vector3(0, 0, 5));
        MovingBody* striker = body("striker", c.strikerKind, "OpenGL", Ogre::Vector3(0, 0, 3));
        setGoing(striker, s, Ogre::Vector3(0, 0, 1));
        // The derived positions must be current for the line from the striker to the struck body
        // to be (0, 0, 0.75).
        sceneMgr->getRootSceneNode()->_update(true, false);
        CollisionManager hit = pair(struck, striker);
        if (c.defensive)
            hit.strikeInDefensiveMove();
        else
            hit.strikeInShot();
        EXPECT_FLOAT_EQ(struck->getSpeed(), c.struckSpeed) << c.what;
        EXPECT_FLOAT_EQ(striker->getSpeed(), c.strikerSpeed) << c.what;
        EXPECT_FLOAT_EQ(striker->getDirection().z, c.strikerDirection.z) << c.what;
        // The struck body goes off along the line from the striker.
        EXPECT_EQ(struck->getDirection(), Ogre::Vector3(0, 0, 0.75f)) << c.what;
        EXPECT_TRUE(struck->isLaunched() && struck->isInMotion()) << c.what;
        // Only the struck body is added to the driver's moving list; the striker was never in it
        // here.
        EXPECT_EQ(motion.mMoving, std::vector<MovingBody*>{struck}) << c.what;
    }
}

// Exactly one moving body makes the moving one the striker and the other the struck body. Two
// moving bodies give nothing, and two resting ones give nothing unless resting pairs are asked
// for; then a is struck and b the striker.
TEST_F(CollisionManagerTest, ThePairRule)
{
    MovingBody* a = body("a", "omino", "OpenGL", Ogre::Vector3::ZERO);
    MovingBody* b = body("b", "omino", "Direct-X", Ogre::Vector3::ZERO);
    struct Case
    {
        const char* what;
        bool aMoving, bMoving;
        bool restingPairsCount;
        MovingBody* struck;
        MovingBody* striker;
    };
    const Case cases[] = {
        {"moving against resting", true, false, false, b, a},
        {"resting against moving", false, true, false, a, b},
        {"two moving bodies give nothing", true, true, false, nullptr, nullptr},
        {"two resting bodies give nothing in a shot", false, false, false, nullptr, nullptr},
        {"two resting bodies are found while a goalkeeper is placed", false, false, true, a, b},
    };
    for (const Case& c : cases)
    {
        a->setLaunched(c.aMoving);
        a->setInMotion(c.aMoving);
        b->setLaunched(c.bMoving);
        b->setInMotion(c.bMoving);
        // A fresh manager per case, so a pair found in an earlier case cannot be read back.
        CollisionManager found{Match::shown()};
        found.consider(a, b, c.restingPairsCount);
        EXPECT_EQ(found.getStruck(), c.struck) << c.what;
        EXPECT_EQ(found.getStriker(), c.striker) << c.what;
        EXPECT_EQ(found.hasCollision(), c.struck != nullptr) << c.what;
    }
}

TEST_F(CollisionManagerTest, TheQuerySeesOverlappingBodiesAndSkipsWhatHasNone)
{
    // Two figures resting on each other, a third far away, and a rig part
    // without a body on top of them.
    MovingBody* a = body("cLibero", "omino", "OpenGL", Ogre::Vector3(0, 0, 0));
    MovingBody* b = body("cStopper", "omino", "OpenGL", Ogre::Vector3(0.5f, 0, 0));
    MovingBody* far = body("fLibero", "omino", "Direct-X", Ogre::Vector3(10, 0, 0));
    MovingBody* rig = body("freccia", "omino", "", Ogre::Vector3(0.2f, 0, 0));
    giveBox(a);
    giveBox(b);
    giveBox(far);
    giveBox(rig, false);

    // In a shot and in a defensive move, two resting figures overlapping at x = 0 and 0.5 are not
    // a collision.
    for (int phase : {GamePhase::kShot, GamePhase::kDefensiveMove})
    {
        gamePhase = phase;
        CollisionManager c{Match::shown()};
        c.detect();
        EXPECT_FALSE(c.hasCollision()) << "phase " << phase;
    }
    gamePhase = GamePhase::kPlaceKeeper;
    CollisionManager resting{Match::shown()};
    resting.detect();
    ASSERT_TRUE(resting.hasCollision());
    // Either order of the resting pair is accepted.
    EXPECT_TRUE((resting.getStruck() == a && resting.getStriker() == b) ||
                (resting.getStruck() == b && resting.getStriker() == a));

    // A body in motion that reaches a resting one, drawn where it is now.
    gamePhase = GamePhase::kShot;
    setGoing(far, 1, Ogre::Vector3(-1, 0, 0));
    // Moved to x = 1.2 and going towards -x, the far figure now reaches b at 0.5; detect sees the
    // new position without a scene update.
    far->getNode()->setPosition(1.2f, 0, 0);
    CollisionManager moving{Match::shown()};
    moving.detect();
    EXPECT_EQ(moving.getStriker(), far);
    EXPECT_EQ(moving.getStruck(), b);
}

TEST_F(CollisionManagerTest, TheSamePairElevenTimesEndsTheShot)
{
    MovingBody* ball = body("PalloneNode", "pallone", "", Ogre::Vector3(0, 0, 1));
    MovingBody* figure = body("cPunta", "omino", "OpenGL", Ogre::Vector3::ZERO);
    MovingBody* other = body("cAlaDx", "omino", "OpenGL", Ogre::Vector3(5, 0, 0));
    // The figure is the only moving body, as in a shot after it was launched.
    motion.mMoving = {figure};
    setGoing(figure, 1, Ogre::Vector3(0, 0, 1));

    // The first strike of a pair records its names and leaves the count at 0; the next strike of
    // the same pair makes it 1.
    pair(ball, figure).strikeInShot();
    EXPECT_EQ(motion.mRepeatCount, 0);
    EXPECT_EQ(motion.mLastStruck, "PalloneNode");
    EXPECT_EQ(motion.mLastStriker, "cPunta");
    pair(ball, figure).strikeInShot();
    EXPECT_EQ(motion.mRepeatCount, 1);
    // A different pair between does not reset the count.
    pair(other, figure).strikeInShot();
    pair(ball, figure).strikeInShot();
    EXPECT_EQ(motion.mRepeatCount, 1);
    for (int i = 0; i < 9; ++i)
        pair(ball, figure).strikeInShot();
    // One plus nine more strikes give 10, and update leaves the shot running at that count.
    EXPECT_EQ(motion.mRepeatCount, 10);
    motion.update();
    EXPECT_EQ(gamePhase, GamePhase::kShot) << "ten repeats do not end it";
    pair(ball, figure).strikeInShot();
    motion.update();
    // The eleventh repeat makes update leave the shot phase and sets the count back to 0.
    EXPECT_NE(gamePhase, GamePhase::kShot) << "the eleventh does";
    EXPECT_EQ(motion.mRepeatCount, 0);
}

// Before any first touch, an attacker striking an opponent is a foul. After the attackers' own
// first touch it is not, but after the defenders' first touch it is again. A defender striking an
// attacker, or a team mate, is never a foul. Striking the ball records the striker's team as the
// last touch. Any contact in a defensive move is recorded as a contact, not a foul.
TEST_F(CollisionManagerTest, ContactsRecordedForTheReferee)
{
    struct Case
    {
        const char* what;
        bool defensive;
        const char* firstTouch;
        const char* struckKind;
        const char* struckTeam;
        const char* strikerTeam;
        bool foul, contact;
        const char* lastTouchAfter;
    };
    const Case cases[] = {
        {"an opponent struck before the first touch", false, "", "omino", "Direct-X", "OpenGL",
         true, false, ""},
        {"an opponent struck after the attackers' first touch", false, "OpenGL", "omino",
         "Direct-X", "OpenGL", false, false, "OpenGL"},
        {"after the defenders touched first", false, "Direct-X", "omino", "Direct-X", "OpenGL",
         true, false, "Direct-X"},
        {"a defender striking an attacker", false, "", "omino", "OpenGL", "Direct-X", false, false,
         ""},
        {"a team mate", false, "", "omino", "OpenGL", "OpenGL", false, false, ""},
        {"the ball struck is a touch, no foul", false, "", "pallone", "", "OpenGL", false, false,
         "OpenGL"},
        {"any contact of a defensive move", true, "", "omino", "OpenGL", "OpenGL", false, true,
         ""},
        {"the ball in a defensive move", true, "", "pallone", "", "Direct-X", false, true,
         "Direct-X"},
    };
    for (const Case& c : cases)
    {
        referee = Referee(Match::shown());
        // First and last touch start equal; "" means nobody has touched the ball yet.
        referee.mFirstTouch = c.firstTouch;
        referee.mLastTouch = c.firstTouch;
        MovingBody* struck = body("s", c.struckKind, c.struckTeam, Ogre::Vector3(1, 0, 0));
        MovingBody* striker = body("k", "omino", c.strikerTeam, Ogre::Vector3::ZERO);
        setGoing(striker, 1, Ogre::Vector3(1, 0, 0));
        sceneMgr->getRootSceneNode()->_update(true, false);
        if (c.defensive)
            pair(struck, striker).strikeInDefensiveMove();
        else
            pair(struck, striker).strikeInShot();
        EXPECT_EQ(referee.isFoul(), c.foul) << c.what;
        EXPECT_EQ(referee.hasContact(), c.contact) << c.what;
        EXPECT_EQ(referee.mLastTouch, c.lastTouchAfter) << c.what;
        // The named nodes are destroyed so that the next case can create them again under the same
        // names.
        sceneMgr->destroySceneNode("s");
        sceneMgr->destroySceneNode("k");
    }
}
