#include "match/MatchState.h"
#include "match/Match.h"
#include "motion/MovingBody.h"
#include "tests/support/HeadlessOgre.h"

#include <Ogre.h>

#include <memory>
#include <vector>

namespace
{
class MovingBodyTest : public HeadlessOgreTest
{
protected:
    void SetUp() override
    {
        HeadlessOgreTest::SetUp();
        savedTimeStep = timeStep;
    }
    void TearDown() override { timeStep = savedTimeStep; }

    MovingBody* body(const std::string& kind, const Ogre::Vector3& at,
                     const Ogre::Vector3& direction = Ogre::Vector3::ZERO, float speed = 0.0f)
    {
        Ogre::SceneNode* node = sceneMgr->getRootSceneNode()->createChildSceneNode();
        node->setPosition(at);
        bodies.emplace_back(new MovingBody(node, direction, speed, kind, "Rossi", "Libero",
                                           "OpenGL", "ominoCasa1"));
        return bodies.back().get();
    }

    // What the frame loop does between two steps: the node follows the record.
    static void syncNode(MovingBody* b) { b->getNode()->setPosition(b->getPosition()); }

    double savedTimeStep = 1.0;
    std::vector<std::unique_ptr<MovingBody>> bodies;
};

float dividedBy15(float speed, int times)
{
    for (int i = 0; i < times; ++i)
        speed = speed / 1.5f;
    return speed;
}
}

TEST_F(MovingBodyTest, ConstructionTakesThePlacedNodesPositionAndStartsAtRest)
{
    MovingBody* b = body("omino", Ogre::Vector3(3, 0, -7), Ogre::Vector3(1, 0, 0), 0.5f);
    EXPECT_EQ(b->getPosition(), Ogre::Vector3(3, 0, -7));
    EXPECT_EQ(b->mStartPosition, Ogre::Vector3(3, 0, -7));
    EXPECT_EQ(b->getDirection(), Ogre::Vector3(1, 0, 0));
    EXPECT_FLOAT_EQ(b->getSpeed(), 0.5f);
    EXPECT_EQ(b->mDeceleration, 0.0f);
    EXPECT_EQ(b->mRollAngles, Ogre::Vector3::ZERO);
    EXPECT_FALSE(b->isLaunched());
    EXPECT_FALSE(b->isInMotion());
    EXPECT_EQ(b->getKind(), "omino");
    EXPECT_EQ(b->getName(), "Rossi");
    EXPECT_EQ(b->getRole(), "Libero");
    EXPECT_EQ(b->getTeam(), "OpenGL");
    EXPECT_EQ(b->getSkin(), "ominoCasa1");
}

TEST_F(MovingBodyTest, FenceRebound)
{
    // A figure, so that no fixed decrement hides the division by 1.5 (its
    // deceleration is still 0 on its first step). Time step 1.
    struct Case
    {
        const char* what;
        Ogre::Vector3 from, direction;
        float speed;
        Ogre::Vector3 position, newDirection;
        int rebounds;
    };
    const Case cases[] = {
        {"x reaching -46 rebounds", {-45, 0, 0}, {-1, 0, 0}, 1, {-45, 0, 0}, {1, 0, 0}, 1},
        {"x reaching 46 does not", {45, 0, 0}, {1, 0, 0}, 1, {46, 0, 0}, {1, 0, 0}, 0},
        {"x beyond 46 rebounds", {45.5f, 0, 0}, {1, 0, 0}, 1, {45, 0, 0}, {-1, 0, 0}, 1},
        {"x at -45.5 does not", {-45, 0, 0}, {-1, 0, 0}, 0.5f, {-45.5f, 0, 0}, {-1, 0, 0}, 0},
        {"z reaching 47 rebounds", {0, 0, 46}, {0, 0, 1}, 1, {0, 0, 46}, {0, 0, -1}, 1},
        {"z reaching -47 rebounds", {0, 0, -46}, {0, 0, -1}, 1, {0, 0, -46}, {0, 0, 1}, 1},
        {"z at 46.5 does not", {0, 0, 46}, {0, 0, 1}, 0.5f, {0, 0, 46.5f}, {0, 0, 1}, 0},
        {"a corner rebounds twice", {-45, 0, 46}, {-1, 0, 1}, 1, {-45, 0, 46}, {1, 0, -1}, 2},
        {"the far corner too", {45.5f, 0, -46}, {1, 0, -1}, 1, {45, 0, -46}, {-1, 0, 1}, 2},
        {"an overshoot in x is placed", {-40, 0, 0}, {-1, 0, 0}, 20, {-45, 0, 0}, {1, 0, 0}, 1},
        {"an overshoot in z is placed", {0, 0, 40}, {0, 0, 1}, 30, {0, 0, 46}, {0, 0, -1}, 1},
    };
    timeStep = 1.0;
    for (const Case& c : cases)
    {
        MovingBody* b = body("omino", c.from, c.direction, c.speed);
        b->step(Match::shown());
        EXPECT_EQ(b->getPosition(), c.position) << c.what;
        EXPECT_EQ(b->getDirection(), c.newDirection) << c.what;
        EXPECT_FLOAT_EQ(b->getSpeed(), dividedBy15(c.speed, c.rebounds)) << c.what;
    }
}

TEST_F(MovingBodyTest, StepAdvancesFromTheNodeNotFromTheRecord)
{
    MovingBody* b = body("omino", Ogre::Vector3(0, 7, 0), Ogre::Vector3(1, 0, 0.5f), 2.0f);
    timeStep = 0.5;
    b->setPositionOnly(Ogre::Vector3(10, 7, 10)); // the node stays at the origin
    b->step(Match::shown());
    EXPECT_EQ(b->getPosition(), Ogre::Vector3(1, 7, 0.5f));
    // Only the record moves; the frame loop moves the node.
    EXPECT_EQ(b->getNode()->getPosition(), Ogre::Vector3(0, 7, 0));
}

TEST_F(MovingBodyTest, FigureDeceleratesMoreEveryStepThenStops)
{
    const double t = 0.8;
    timeStep = t;
    MovingBody* b = body("portiere", Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, 0.3f);
    float before = b->getSpeed();
    int steps = 0;
    while (b->getSpeed() > 0.002f)
    {
        b->step(Match::shown());
        ++steps;
        if (b->getSpeed() == 0.0f)
            break;
        // The k-th step slows by 0.002 * (k - 1) * t^2.
        EXPECT_NEAR(before - b->getSpeed(), 0.002 * (steps - 1) * t * t, 1e-6) << steps;
        EXPECT_NEAR(b->mDeceleration, 0.002 * steps * t, 1e-6) << steps;
        before = b->getSpeed();
    }
    if (b->getSpeed() != 0.0f)
        b->step(Match::shown()); // the step that finds it at or under the threshold
    EXPECT_EQ(b->getSpeed(), 0.0f);
    EXPECT_EQ(b->mDeceleration, 0.0f);
}

TEST_F(MovingBodyTest, BallLosesAFixedAmountPerStepWhateverTheTimeStep)
{
    timeStep = 2.5;
    MovingBody* fast = body("pallone", Ogre::Vector3::ZERO, Ogre::Vector3(0.6f, 0, 0.3f), 1.0f);
    fast->step(Match::shown());
    EXPECT_FLOAT_EQ(fast->getSpeed(), 0.97f);
    // The roll of the step uses the speed before the decrement.
    EXPECT_FLOAT_EQ(fast->mRollAngles.x, 50 * 0.6f);
    EXPECT_FLOAT_EQ(fast->mRollAngles.z, 50 * 0.3f);
    EXPECT_EQ(fast->mRollAngles.y, 0.0f);
}

TEST_F(MovingBodyTest, BallAtRestGoesThroughASmallBackwardStep)
{
    timeStep = 1.0;
    MovingBody* ball = body("pallone", Ogre::Vector3::ZERO, Ogre::Vector3(1, 0, 0), 0.01f);
    ball->step(Match::shown());
    EXPECT_FLOAT_EQ(ball->getPosition().x, 0.01f);
    EXPECT_FLOAT_EQ(ball->getSpeed(), -0.02f);
    syncNode(ball);

    ball->step(Match::shown());
    EXPECT_FLOAT_EQ(ball->getPosition().x, -0.01f); // moved back along its direction
    EXPECT_EQ(ball->getSpeed(), 0.0f);                // exactly 0: at rest
    EXPECT_FLOAT_EQ(ball->mRollAngles.x, 0.5f);      // the last rolling stays
}

TEST_F(MovingBodyTest, StepKeepsMotionOnThePlane)
{
    timeStep = 1.0;
    MovingBody* b = body("omino", Ogre::Vector3(0, 5, 0), Ogre::Vector3(0.5f, 2, 0.25f), 1.0f);
    b->step(Match::shown());
    EXPECT_EQ(b->getDirection(), Ogre::Vector3(0.5f, 0, 0.25f));
    syncNode(b);
    b->step(Match::shown());
    EXPECT_FLOAT_EQ(b->getPosition().y, 7.0f); // moved only by the direction it was given
}

TEST_F(MovingBodyTest, DirectionsConvertBetweenWorldAndPitchProportions)
{
    struct Case
    {
        Ogre::Vector3 world, stored, back;
    };
    const Case cases[] = {
        {{0, 5, 1}, {0, 0, 0.75f}, {0, 0, 1}},
        {{2, 0, -4}, {2, 0, -3}, {2, 0, -4}},
        {{-0.6f, 1, 0.8f}, {-0.6f, 0, 0.6f}, {-0.6f, 0, 0.8f}},
    };
    MovingBody* b = body("omino", Ogre::Vector3::ZERO);
    for (const Case& c : cases)
    {
        b->setDirection(c.world);
        EXPECT_EQ(b->getDirection(), c.stored);
        const Ogre::Vector3 back = b->getWorldDirection();
        EXPECT_FLOAT_EQ(back.x, c.back.x);
        EXPECT_EQ(back.y, 0.0f);
        EXPECT_FLOAT_EQ(back.z, c.back.z);
    }
}

TEST_F(MovingBodyTest, RestoreOrCommitAndThePlacements)
{
    const Ogre::Vector3 start(1, 0, 2);
    MovingBody* b = body("omino", start, Ogre::Vector3(1, 0, 0), 0.4f);

    // Right after construction a restore leaves it where it stands.
    b->restoreOrCommit(true);
    EXPECT_EQ(b->getPosition(), start);
    EXPECT_EQ(b->getNode()->getPosition(), start);

    // A kick-off placement moves record and node, clears the node's turn,
    // and keeps the start position.
    b->getNode()->roll(Ogre::Degree(30));
    b->setPosition(Ogre::Vector3(10, 0, -6));
    EXPECT_EQ(b->getNode()->getPosition(), Ogre::Vector3(10, 0, -6));
    EXPECT_EQ(b->getNode()->getOrientation(), Ogre::Quaternion::IDENTITY);
    EXPECT_EQ(b->mStartPosition, start);

    // A restore goes back to the start position recorded before.
    b->restoreOrCommit(true);
    EXPECT_EQ(b->getPosition(), start);
    EXPECT_EQ(b->getNode()->getPosition(), start);

    // The ball's placement touches the record only; a commit makes the
    // current position the start position.
    b->setPositionOnly(Ogre::Vector3(-4, 0, 9));
    EXPECT_EQ(b->getNode()->getPosition(), start);
    b->restoreOrCommit(false);
    EXPECT_EQ(b->mStartPosition, Ogre::Vector3(-4, 0, 9));
    EXPECT_EQ(b->getNode()->getPosition(), start);

    // Neither touches the direction or the speed.
    EXPECT_EQ(b->getDirection(), Ogre::Vector3(1, 0, 0));
    EXPECT_FLOAT_EQ(b->getSpeed(), 0.4f);
}
