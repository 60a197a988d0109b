// Endurance: random input from the language screen on, mixed with the
// scripted player so that matches really go on (goals, outs, questions,
// defensive moves, goalkeeper placements, the ceremony), one seed per game.
// After every simulation tick the match state must make sense. A failure
// names the seed and the event, so that the run can be replayed exactly
// (--gtest_filter with the seed's instance).

#include "ai/ComputerPlayer.h"
#include "app/Application.h"
#include "input/Mouse.h"
#include "match/AimingRig.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/Seats.h"
#include "match/SelectedFigure.h"
#include "motion/CollisionManager.h"
#include "motion/MotionDriver.h"
#include "motion/MovingBody.h"
#include "rules/Referee.h"
#include "tests/support/Monkey.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/WindowedGame.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/Exceptions.h>
#include <OgreException.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <unistd.h>

namespace
{
constexpr int kSeeds = 50;
constexpr int kEventsPerSeed = 2000;
// Seeds also played against the computer, and the longest it may keep
// one phase of its move waiting (ticks; it thinks, aims and runs the
// marker within a few seconds).
constexpr unsigned kSeedsAgainstTheComputer = 10;
constexpr int kComputerMostWait = 900;
// Random events between two drawn frames, and scripted steps between two
// bursts of random events.
constexpr int kEventsPerFrame = 25;
constexpr int kEventsPerBurst = 200;
constexpr int kScriptedStepsPerBurst = 12;
// Every fifth seed ends its match halfway: from 2 : 2 the first shot in
// motion after that event is made a goal, and the rest of the events fall
// on the ceremony.
constexpr unsigned kCeremonyEvery = 5;
constexpr int kCeremonyFrom = kEventsPerSeed / 2;

// Phases in which nothing is in motion.
constexpr int kIdlePhases[] = {
    GamePhase::kChooseFigure,      GamePhase::kAim,           GamePhase::kPower,
    GamePhase::kPlaceKeeper,       GamePhase::kKeeperQuestion, GamePhase::kLanguageScreen,
    GamePhase::kPlayersScreen,     GamePhase::kInstructionsScreen, GamePhase::kCameraToSide,
    GamePhase::kCameraTurnToFigure, GamePhase::kCameraToFigure, GamePhase::kCameraToEnd};

// Where a goalkeeper being placed is looked for a free place, a unit apart.
constexpr float kAreaStep = 1.0f;

// What a crash reports before the process goes.
unsigned gSeed = 0;
int gEvent = 0;
char gCrashNote[128];

void reportCrash(int signal)
{
    const int n = std::snprintf(gCrashNote, sizeof gCrashNote,
                                "monkey: signal %d at seed %u, event %d\n", signal, gSeed, gEvent);
    if (n > 0)
        (void)!write(2, gCrashNote, std::size_t(n));
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

template <typename Range>
bool contains(const Range& range, int value)
{
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}
} // namespace

class MonkeyTest : public WindowedGameTest, public ::testing::WithParamInterface<unsigned>
{
protected:
    void SetUp() override
    {
        mVideoMode = "320 x 240";
        WindowedGameTest::SetUp();
    }

    // The match state after a tick; the first thing wrong, or "".
    std::string brokenInvariant()
    {
        std::ostringstream why;
        if (!contains(GamePhase::kAll, gamePhase))
            why << "phase " << gamePhase << " is no phase";
        // Return on the ceremony starts a new match at 0 : 0.
        if (mLastPhase == GamePhase::kCeremony && gamePhase != GamePhase::kCeremony)
        {
            mScoreDirectX = mScoreOpenGL = 0;
            ++mRematches;
        }
        if (gamePhase == GamePhase::kCeremony)
            mReachedCeremony = true;
        mLastPhase = gamePhase;
        const int dx = app.mReferee->mScoreDirectX;
        const int og = app.mReferee->mScoreOpenGL;
        if (dx < 0 || dx > 3 || og < 0 || og > 3 || dx < mScoreDirectX || og < mScoreOpenGL)
            why << "score " << dx << ":" << og << " after " << mScoreDirectX << ":"
                << mScoreOpenGL;
        mScoreDirectX = dx;
        mScoreOpenGL = og;
        if (app.mRendering)
            for (MovingBody* body : app.mRendering->allBodies())
            {
                const Ogre::Vector3 p = body->getPosition();
                // The fence keeps every body within its lines.
                if (std::fabs(p.x) > MovingBody::kFenceX || std::fabs(p.z) > MovingBody::kFenceZ)
                    why << body->getName() << " outside the fence at " << p;
            }
        if (contains(kIdlePhases, gamePhase) &&
            (!app.mMotion->mMoving.empty() || app.mMotion->mRepeatCount != 0))
            why << "phase " << gamePhase << " with " << app.mMotion->mMoving.size()
                << " bodies moving, repeat count " << app.mMotion->mRepeatCount;
        why << noWayOn();
        return why.str();
    }

    // Whenever the match waits for a player, some input must lead on; ""
    // when it does, else what is stuck. Choosing a figure always has one
    // (F1 to F5 bring the overview back, wherever the developer camera
    // has turned it), and so has a question (its keys and buttons).
    std::string noWayOn()
    {
        switch (gamePhase)
        {
        case GamePhase::kAim:
        case GamePhase::kPower:
            // Space turns the power on and flicks: only with a rig to read.
            return AimingRig::exists(Match::shown()) ? "" : "aiming without the aiming rig";
        case GamePhase::kPlaceKeeper:
            return goalkeeperCanBePutDown() ? "" : "no free place in the goalkeeper's area";
        default:
            return "";
        }
    }

    // A press puts the goalkeeper down where it touches nobody: there, or
    // at some place of its area the mouse can slide it to.
    static bool goalkeeperCanBePutDown()
    {
        MovingBody* keeper = app.mSelection->getBody();
        if (!keeper)
            return false;
        if (!CollisionManager::touchesAnotherBody(Match::shown(), keeper))
            return true;
        Ogre::SceneNode* node = keeper->getNode();
        const Ogre::Vector3 was = node->getPosition();
        const float end = app.mSelection->isAway() ? 1.0f : -1.0f;
        bool free = false;
        for (float x = -Mouse::kKeeperMaxX; x <= Mouse::kKeeperMaxX && !free; x += kAreaStep)
            for (float z = Mouse::kKeeperNearLine; z <= Mouse::kKeeperGoalLine && !free;
                 z += kAreaStep)
            {
                node->setPosition(x, was.y, end * z);
                free = !CollisionManager::touchesAnotherBody(Match::shown(), keeper);
            }
        node->setPosition(was);
        return free;
    }

    // One endurance run; with `computer` seated for its side, the random
    // input and the scripted player play only the other.
    void playWithRandomInput(unsigned seed, ComputerPlayer* computer)
    {
        gSeed = seed;
        for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
            std::signal(s, reportCrash);
    
        std::string broken;
        std::string waitingSide;
        int waitingPhase = 0;
        int waitedTicks = 0;
        app.mRendering->mAfterTick = [&] {
            if (broken.empty())
                broken = brokenInvariant();
            // The computer never keeps the match waiting on its move.
            const std::string side = Seats::sideToAct(Match::shown());
            const bool computersMove = computer && side == computer->side();
            waitedTicks = computersMove && side == waitingSide && gamePhase == waitingPhase
                              ? waitedTicks + 1
                              : 0;
            waitingSide = side;
            waitingPhase = gamePhase;
            if (broken.empty() && waitedTicks > kComputerMostWait)
                broken = "the computer waits in phase " + std::to_string(gamePhase);
        };
        Monkey monkey(*this, seed);
        ScriptedPlayer player(*this, seed);
        player.prepare();
    
        const bool toCeremony = seed % kCeremonyEvery == 0;
        if (toCeremony)
            app.mReferee->mScoreDirectX = app.mReferee->mScoreOpenGL = mScoreDirectX = mScoreOpenGL = 2;
    
        auto forceGoalIfDue = [&] {
            if (toCeremony && gEvent >= kCeremonyFrom && gamePhase == GamePhase::kShot &&
                app.mReferee->getGoalState() == 0 && !matchOver)
            {
                // The goal the ball would score, as the goal line counts it.
                app.mReferee->setGoalState(1);
                ++app.mReferee->mScoreOpenGL;
            }
        };
    
        bool loopEnded = false;
        for (gEvent = 0; gEvent < kEventsPerSeed && broken.empty() && !loopEnded; ++gEvent)
        {
            try
            {
                forceGoalIfDue();
                monkey.queueEvent();
                if ((gEvent + 1) % kEventsPerFrame == 0)
                    loopEnded = !renderFrames(1, ScriptedPlayer::kMsPerFrame);
                if ((gEvent + 1) % kEventsPerBurst == 0)
                    for (int i = 0; i < kScriptedStepsPerBurst && !loopEnded; ++i)
                    {
                        forceGoalIfDue();
                        loopEnded = !player.step();
                    }
            }
            catch (Ogre::Exception& e)
            {
                FAIL() << "seed " << seed << ", event " << gEvent << ": " << e.getFullDescription();
            }
            catch (CEGUI::Exception& e)
            {
                FAIL() << "seed " << seed << ", event " << gEvent << ": " << e.what();
            }
            catch (std::exception& e)
            {
                FAIL() << "seed " << seed << ", event " << gEvent << ": " << e.what();
            }
        }
        app.mRendering->mAfterTick = nullptr;
        EXPECT_EQ(broken, "") << "seed " << seed << ", event " << gEvent;
        EXPECT_FALSE(loopEnded) << "seed " << seed << ", event " << gEvent
                                << ": the game ended without Escape";
        if (toCeremony)
        {
            EXPECT_TRUE(mReachedCeremony) << "seed " << seed << ": no ceremony";
        }
        std::cout << "seed " << seed << ": " << monkey.events() << " events, " << mRematches
                  << " rematches, phase " << gamePhase
                  << ", score " << app.mReferee->mScoreDirectX << ":" << app.mReferee->mScoreOpenGL
                  << "\n";
    }

    int mScoreDirectX = 0;
    int mScoreOpenGL = 0;
    int mLastPhase = 0;
    bool mReachedCeremony = false;
    int mRematches = 0;
};

TEST_P(MonkeyTest, RandomInputThroughMatchesKeepsTheGameSound)
{
    playWithRandomInput(GetParam(), nullptr);
}

// The computer plays Direct-X while random input plays OpenGL: its moves
// hold the random input back, and it always moves on.
class MonkeyAgainstTheComputerTest : public MonkeyTest
{
};

TEST_P(MonkeyAgainstTheComputerTest, RandomInputAgainstTheComputerKeepsTheGameSound)
{
    ComputerPlayer computer("Direct-X", Level::kMedium, GetParam());
    app.mSeats->seat("Direct-X", &computer);
    playWithRandomInput(GetParam(), &computer);
    app.mSeats->seat("Direct-X", nullptr);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Range(1u, unsigned(kSeeds) + 1));
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyAgainstTheComputerTest,
                         ::testing::Range(1u, kSeedsAgainstTheComputer + 1));
