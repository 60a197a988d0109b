#include "app/Application.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/SelectedFigure.h"
#include "motion/MotionDriver.h"
#include "motion/MovingBody.h"
#include "motion/SimulationTicker.h"
#include "motion/SynchronizedMovement.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"
#include "tests/support/HeadlessMatch.h"
#include "tests/support/ManualClock.h"

#include <Ogre.h>

#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace
{
// A driver wired to a referee, a synchronized movement, a selection and a
// frame listener holding the bodies the test makes.
class MotionDriverTest : public HeadlessMatchTest
{
protected:
    void SetUp() override
    {
        HeadlessMatchTest::SetUp();
        app.mViewport = nullptr;
        app.mCameraPlayer = nullptr;
        gamePhase = GamePhase::kShot;
    }

    // Sets a body going as a shot or a hit does.
    void launch(MovingBody* b)
    {
        b->setLaunched(true);
        b->setInMotion(true);
        motion.mMoving.push_back(b);
    }

    // The frame loop's node sync: the nodes follow the records.
    void syncNodes()
    {
        for (MovingBody* b : motion.mMoving)
            b->getNode()->setPosition(b->getPosition());
    }

    // One tick as the frame loop runs it.
    void tick()
    {
        sceneMgr->getRootSceneNode()->_update(true, false);
        syncNodes();
        motion.update();
    }
};
} // namespace

TEST_F(MotionDriverTest, StartsIdle)
{
    EXPECT_EQ(motion.mPowerDirection, 1);
    EXPECT_EQ(motion.mPowerMarker, Ogre::Vector3(0, 50, -2));
    EXPECT_TRUE(motion.mMoving.empty());
    EXPECT_TRUE(motion.mMoved.empty());
    EXPECT_EQ(motion.mLastStruck, "");
    EXPECT_EQ(motion.mLastStriker, "");
    EXPECT_EQ(motion.mRepeatCount, 0);
}

TEST_F(MotionDriverTest, EveryUpdateUsesTheTickTimeStep)
{
    for (int phase : {1, 2, 3, 4, 95})
    {
        gamePhase = phase;
        timeStep = 0.0;
        selection.mAway = false;
        motion.update(); // phase 2 without a viewport leaves the screen alone
        EXPECT_DOUBLE_EQ(timeStep, SimulationTicker::kTimeStep) << "phase " << phase;
    }
}

TEST_F(MotionDriverTest, AStoppedBodyLeavesOneUpdateLaterAndTheShotEndsOneAfterThat)
{
    MovingBody* ball = body("PalloneNode", "pallone", "OpenGL", Ogre::Vector3::ZERO,
                            Ogre::Vector3(1, 0, 0), 0.01f);
    launch(ball);

    tick(); // 0.01 -> -0.02
    tick(); // -0.02 -> 0: at rest, still listed
    EXPECT_EQ(ball->getSpeed(), 0.0f);
    ASSERT_EQ(motion.mMoving.size(), 1u);
    EXPECT_TRUE(ball->isInMotion());

    tick(); // taken out, the shot goes on this tick
    EXPECT_TRUE(motion.mMoving.empty());
    ASSERT_EQ(motion.mMoved.size(), 1u);
    EXPECT_EQ(motion.mMoved[0], ball);
    EXPECT_FALSE(ball->isInMotion());
    EXPECT_FALSE(ball->isLaunched());
    EXPECT_EQ(gamePhase, 4);

    tick(); // the shot is over: the moved ball keeps its new place
    // Nobody touched the ball: the turn passes and the camera goes home.
    EXPECT_EQ(gamePhase, 95);
    EXPECT_TRUE(motion.mMoved.empty());
    EXPECT_EQ(ball->mStartPosition, ball->getPosition());
    EXPECT_NE(ball->mStartPosition, Ogre::Vector3::ZERO);
}

TEST_F(MotionDriverTest, AStoppedBodyMidListLetsTheNextOneStepInTheSameUpdate)
{
    MovingBody* resting = body("cLibero", "omino", "OpenGL", Ogre::Vector3::ZERO);
    MovingBody* running = body("cPunta", "omino", "OpenGL", Ogre::Vector3(0, 0, 5),
                               Ogre::Vector3(1, 0, 0), 1);
    launch(resting);
    launch(running);
    tick();
    ASSERT_EQ(motion.mMoving.size(), 1u);
    EXPECT_EQ(motion.mMoving[0], running);
    EXPECT_FLOAT_EQ(running->getPosition().x, float(SimulationTicker::kTimeStep));
    ASSERT_EQ(motion.mMoved.size(), 1u);
    EXPECT_EQ(motion.mMoved[0], resting);
}

TEST_F(MotionDriverTest, ABodyListedTwiceStepsTwiceFromItsNode)
{
    const float t = float(SimulationTicker::kTimeStep);
    MovingBody* twice =
        body("cAlaDx", "omino", "OpenGL", Ogre::Vector3::ZERO, Ogre::Vector3(1, 0, 0), 1);
    MovingBody* once =
        body("cAlaSx", "omino", "OpenGL", Ogre::Vector3(0, 0, 10), Ogre::Vector3(1, 0, 0), 1);
    launch(twice);
    launch(twice);
    launch(once);
    motion.update();

    // Both steps start from the node, which only the frame loop moves: the
    // position is that of one step, while the speed has decayed twice.
    EXPECT_FLOAT_EQ(twice->getPosition().x, t);
    EXPECT_FLOAT_EQ(once->getPosition().x, t);
    EXPECT_FLOAT_EQ(once->getSpeed(), 1.0f); // a figure's first step loses nothing
    EXPECT_FLOAT_EQ(twice->getSpeed(), float(1 - 0.002 * t * t));
    EXPECT_NEAR(twice->mDeceleration, 2 * once->mDeceleration, 1e-7);

    twice->setSpeed(0);
    motion.update();
    EXPECT_EQ(motion.mMoved, (std::vector<MovingBody*>{twice, twice}));
    EXPECT_EQ(motion.mMoving, (std::vector<MovingBody*>{once}));
}

TEST_F(MotionDriverTest, TheBallThatWentInIsSlowedOnce)
{
    struct Case
    {
        int phase;
        float speedAfter;
        int goalStateAfter;
    };
    // Listed twice: the second entry is not slowed again. A defensive move
    // knows no goal.
    for (const Case& c : {Case{4, float(float(3.0f / 3 - 0.03) - 0.03), 2},
                          Case{7, float(float(3.0f - 0.03) - 0.03), 1}})
    {
        MovingBody* ball = body("PalloneNode" + std::to_string(c.phase), "pallone", "OpenGL",
                                Ogre::Vector3::ZERO, Ogre::Vector3(0, 0, 0.75f), 3);
        motion.mMoving = {ball, ball};
        referee.setGoalState(1);
        gamePhase = c.phase;
        motion.update();
        EXPECT_FLOAT_EQ(ball->getSpeed(), c.speedAfter) << "phase " << c.phase;
        EXPECT_EQ(referee.getGoalState(), c.goalStateAfter) << "phase " << c.phase;
    }
}

TEST_F(MotionDriverTest, PowerMarkerTurnsAtItsSidesBound)
{
    // The stride is 30 / 60 = 0.5 per tick. The away marker moves with the
    // direction, the home marker against it.
    struct Case
    {
        bool away;
        float x;
        int direction;
        int newDirection;
        float newX;
        float y;
    };
    const Case cases[] = {
        {true, 25, 1, -1, 24.5f, 49},   {true, 24.9f, 1, 1, 25.4f, 49},
        {true, -25.5f, -1, 1, -25, 49}, {true, -25, -1, -1, -25.5f, 49},
        {false, 27, -1, 1, 26.5f, 50},  {false, 26.9f, -1, -1, 27.4f, 50},
        {false, -27.5f, 1, -1, -27, 50}, {false, -27, 1, 1, -27.5f, 50},
    };
    gamePhase = 3;
    for (const Case& c : cases)
    {
        selection.mAway = c.away;
        motion.mPowerMarker = Ogre::Vector3(c.x, 0, -2);
        motion.mPowerDirection = c.direction;
        motion.update();
        EXPECT_EQ(motion.mPowerDirection, c.newDirection) << c.away << " " << c.x;
        EXPECT_FLOAT_EQ(motion.mPowerMarker.x, c.newX) << c.away << " " << c.x;
        EXPECT_EQ(motion.mPowerMarker.y, c.y);
        EXPECT_EQ(motion.mPowerMarker.z, -2.0f);
    }
}

TEST_F(MotionDriverTest, PowerMarkerSweepIsPacedByTheTickNotTheFirstFrameRate)
{
    // Whatever rate was seen before, a fresh run's marker strides 0.5 per tick.
    gamePhase = 3;
    selection.mAway = true;
    motion.mPowerMarker.x = 0;
    for (int i = 0; i < 10; ++i)
        motion.update();
    EXPECT_FLOAT_EQ(motion.mPowerMarker.x, 5.0f);
    EXPECT_FLOAT_EQ(sync.mReferenceRate, 60.0f);
}

// Bodies still moving when the repeat count cuts the shot short stop
// where they stand and are kept or put back like every other moved body.
TEST_F(MotionDriverTest, TheRepeatCountEndsAStuckShot)
{
    for (bool foul : {false, true})
    {
        SCOPED_TRACE(foul ? "a foul puts them back" : "no foul keeps them");
        referee = Referee(Match::shown());
        motion.mMoving.clear();
        motion.mMoved.clear();
        gamePhase = GamePhase::kShot;
        const Ogre::Vector3 aFrom(1, 0, 1);
        MovingBody* a = body(foul ? "cStopper2" : "cStopper", "omino", "OpenGL", aFrom,
                             Ogre::Vector3(1, 0, 0), 2);
        MovingBody* b = body(foul ? "fStopper2" : "fStopper", "omino", "OpenGL",
                             Ogre::Vector3(2, 0, 1), Ogre::Vector3(1, 0, 0), 2);
        rendering.mcStopper = a;
        rendering.mfStopper = b;
        // A foul restarts with the ball.
        rendering.mBall = body(foul ? "PalloneNode2" : "PalloneNode", "pallone", "",
                               Ogre::Vector3(0, 0, 0));
        launch(a);
        launch(b);
        a->mDeceleration = 0.05f;

        motion.mRepeatCount = 10; // not yet
        motion.update();
        EXPECT_EQ(gamePhase, GamePhase::kShot);
        syncNodes();
        const Ogre::Vector3 aAt = a->getPosition();
        ASSERT_NE(aAt, aFrom);

        referee.mFoul = foul;
        motion.mRepeatCount = 11;
        motion.mLastStruck = "fStopper";
        motion.mLastStriker = "cStopper";
        motion.update();
        EXPECT_EQ(gamePhase, GamePhase::kCameraToSide);
        for (MovingBody* stopped : {a, b})
        {
            EXPECT_FALSE(stopped->isInMotion());
            EXPECT_FALSE(stopped->isLaunched());
            EXPECT_EQ(stopped->getSpeed(), 0.0f);
            EXPECT_EQ(stopped->mDeceleration, 0.0f) << "no slowing owed to the next flick";
        }
        EXPECT_EQ(a->getPosition(), foul ? aFrom : aAt);
        EXPECT_EQ(a->getNode()->getPosition(), foul ? aFrom : aAt);
        EXPECT_EQ(a->mStartPosition, a->getPosition());
        EXPECT_TRUE(motion.mMoving.empty());
        EXPECT_TRUE(motion.mMoved.empty());
        EXPECT_EQ(motion.mRepeatCount, 0);
        EXPECT_EQ(motion.mLastStruck, "");
        EXPECT_EQ(motion.mLastStriker, "");
    }
}

TEST_F(MotionDriverTest, StopAllClearsEveryBodyThatExists)
{
    MovingBody* ball = body("PalloneNode", "pallone", "OpenGL", Ogre::Vector3::ZERO);
    MovingBody* keeper = body("fPortiere", "portiere", "OpenGL", Ogre::Vector3::ZERO);
    rendering.mBall = ball;
    rendering.mfPortiere = keeper;
    for (MovingBody* b : {ball, keeper})
    {
        b->setLaunched(true);
        b->setInMotion(true);
    }
    motion.stopAll(); // the other 21 members are still null
    for (MovingBody* b : {ball, keeper})
    {
        EXPECT_FALSE(b->isLaunched());
        EXPECT_FALSE(b->isInMotion());
    }

    app.mRendering = nullptr;
    motion.stopAll();
}

TEST_F(MotionDriverTest, TheEndOfADefensiveMoveFreesPlay)
{
    defensiveMove = true;
    gamePhase = 7;
    MovingBody* back = body("fLibero", "omino", "OpenGL", Ogre::Vector3::ZERO);
    motion.mMoved = {back};
    back->setPositionOnly(Ogre::Vector3(3, 0, 3));
    motion.update();
    // The turn goes back to the attackers, the camera home; without a
    // contact the defender stays where it was moved to.
    EXPECT_EQ(gamePhase, 95);
    EXPECT_EQ(referee.getAttackingTeam(), "Direct-X");
    EXPECT_EQ(back->mStartPosition, Ogre::Vector3(3, 0, 3));
    EXPECT_FALSE(defensiveMove);
    EXPECT_TRUE(motion.mMoved.empty());
}

namespace
{
struct Outcome
{
    Ogre::Vector3 figure, ball;
    long long ticks;
};
}

TEST_F(MotionDriverTest, AShotEndsTheSameWhateverTheFrameTimes)
{
    // The same launch, run by frames of different lengths through the
    // ticker: the bodies must come to rest on the same bits after the same
    // number of ticks.
    MovingBody* figure = body("cCentravanti", "omino", "OpenGL", Ogre::Vector3::ZERO);
    MovingBody* ball = body("PalloneNode", "pallone", "OpenGL", Ogre::Vector3::ZERO);
    rendering.mcCentravanti = figure;
    rendering.mBall = ball;

    auto runShot = [&](const std::function<long long()>& nextFrameMs) {
        figure->setPosition(Ogre::Vector3(10, 0, -6));
        ball->setPosition(Ogre::Vector3(0.7f, 1600, 0));
        figure->restoreOrCommit(false);
        ball->restoreOrCommit(false);
        figure->setDirection(Ogre::Vector3(0.3f, 0, 0.95f).normalisedCopy());
        figure->setSpeed(1.6f);
        ball->setDirection(Ogre::Vector3(-0.8f, 0, 0.6f));
        ball->setSpeed(2.4f);
        launch(figure);
        launch(ball);
        gamePhase = 4;

        ManualClock clock(1000);
        SimulationTicker ticker(&clock);
        ticker.restart();
        long long ticks = 0;
        for (int frame = 0; gamePhase == 4 && frame < 100000; ++frame)
        {
            clock.advance(nextFrameMs());
            ticker.runFrame([&] {
                if (gamePhase != 4)
                    return;
                tick();
                ++ticks;
            });
        }
        EXPECT_EQ(gamePhase, 95);
        return Outcome{figure->getPosition(), ball->getPosition(), ticks};
    };

    const Outcome reference = runShot([] { return 16LL; });
    EXPECT_GT(reference.ticks, 20);
    // The ball has come back off the fence on its way.
    EXPECT_GT(ball->getDirection().x, 0.0f);

    std::mt19937 random(2024);
    std::uniform_int_distribution<int> anyMs(0, 120);
    const std::pair<const char*, std::function<long long()>> pacings[] = {
        {"3 ms", [] { return 3LL; }},
        {"33 ms", [] { return 33LL; }},
        {"random", [&] { return (long long)anyMs(random); }},
    };
    for (const auto& pacing : pacings)
    {
        const Outcome o = runShot(pacing.second);
        EXPECT_EQ(o.ticks, reference.ticks) << pacing.first;
        EXPECT_EQ(std::memcmp(&o.figure, &reference.figure, sizeof o.figure), 0) << pacing.first;
        EXPECT_EQ(std::memcmp(&o.ball, &reference.ball, sizeof o.ball), 0) << pacing.first;
    }
}
