// Which screens rest: the phases of the table, only while the player at
// this computer is to act, nothing moves and the debug view is idle.
#include "app/Application.h"
#include "app/StillScreen.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "match/Seats.h"
#include "match/SideController.h"
#include "motion/MotionDriver.h"
#include "net/NetworkPlay.h"
#include "rules/Referee.h"
#include "tests/support/HeadlessMatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>

namespace
{
struct IdleController : SideController
{
    void afterTick() override {}
};

// The phases in which nothing changes without the player's input.
const int kStillPhases[] = {GamePhase::kLanguageScreen, GamePhase::kPlayersScreen,
                            GamePhase::kInstructionsScreen, GamePhase::kChooseFigure,
                            GamePhase::kKeeperQuestion,     GamePhase::kMatchMenu,
                            GamePhase::kOptionsScreen,      GamePhase::kNetworkScreen};
} // namespace

class StillScreenTest : public HeadlessMatchTest
{
protected:
    void SetUp() override
    {
        HeadlessMatchTest::SetUp();
        mSavedSeats = app.mSeats;
        app.mSeats = &seats;
    }
    void TearDown() override
    {
        app.mSeats = mSavedSeats;
        HeadlessMatchTest::TearDown();
    }

    Seats seats{Match::shown()};
    IdleController computer;

private:
    Seats* mSavedSeats = nullptr;
};

TEST_F(StillScreenTest, OnlyTheWaitingPhasesRest)
{
    for (int phase : GamePhase::kAll)
    {
        const bool still = std::find(std::begin(kStillPhases), std::end(kStillPhases), phase) !=
                           std::end(kStillPhases);
        gamePhase = phase;
        EXPECT_EQ(StillScreen::phaseMayRest(phase), still) << "phase " << phase;
        EXPECT_EQ(StillScreen::isStill(), still) << "phase " << phase;
    }
}

TEST_F(StillScreenTest, NothingRestsWhileTheComputerMovesOrABodyMoves)
{
    gamePhase = GamePhase::kChooseFigure;
    ASSERT_TRUE(StillScreen::isStill());

    // The computer's pick is drawn as it happens.
    seats.seat(app.mReferee->getAttackingTeam(), &computer);
    EXPECT_FALSE(StillScreen::isStill()) << "the computer's move";
    seats.seat(app.mReferee->getAttackingTeam(), nullptr);
    seats.seat(app.mReferee->getDefendingTeam(), &computer);
    EXPECT_TRUE(StillScreen::isStill()) << "the computer plays the other side";
    seats.seat(app.mReferee->getDefendingTeam(), nullptr);

    MovingBody* ball = body("PalloneNode", "pallone", "", Ogre::Vector3::ZERO);
    app.mMotion->mMoving.push_back(ball);
    EXPECT_FALSE(StillScreen::isStill()) << "a body in motion";
    app.mMotion->mMoving.clear();
    EXPECT_TRUE(StillScreen::isStill());
}

// Under the menu of Escape the match stands still, whatever it stopped: the
// computer's move or a shot in motion.
TEST_F(StillScreenTest, TheMenuRestsOverAnyMoveItStopped)
{
    gamePhase = GamePhase::kMatchMenu;
    seats.seat(app.mReferee->getAttackingTeam(), &computer);
    MovingBody* ball = body("PalloneNode", "pallone", "", Ogre::Vector3::ZERO);
    app.mMotion->mMoving.push_back(ball);
    EXPECT_TRUE(StillScreen::isStill());
    gamePhase = GamePhase::kShot;
    EXPECT_FALSE(StillScreen::isStill()) << "going on, the shot moves again";
    app.mMotion->mMoving.clear();
    seats.seat(app.mReferee->getAttackingTeam(), nullptr);
}

// Over the network the screen rests while the other computer is to move
// and nothing moves by itself: its pick, aim, goalkeeper's slide and
// answers come as messages, which wake the screen. The player's own aim,
// the power marker, shots and camera flights are drawn every frame.
TEST_F(StillScreenTest, RestsWhileTheOtherComputerIsToMove)
{
    struct Case
    {
        int phase;
        bool otherComputerAttacks;
        bool still;
    };
    const Case cases[] = {
        {GamePhase::kChooseFigure, true, true},   {GamePhase::kAim, true, true},
        {GamePhase::kPlaceKeeper, true, true},    {GamePhase::kKeeperQuestion, true, true},
        {GamePhase::kPower, true, false},         {GamePhase::kShot, true, false},
        {GamePhase::kCameraToFigure, true, false}, {GamePhase::kAim, false, false},
        {GamePhase::kPlaceKeeper, false, false},  {GamePhase::kChooseFigure, false, true},
    };
    const std::string attackers = app.mReferee->getAttackingTeam();
    for (const Case& c : cases)
    {
        // The host plays OpenGL: the other computer attacks when OpenGL defends.
        const bool hostAttacks = attackers == NetworkPlay::kHostSide;
        const NetworkPlay::Role role = hostAttacks == c.otherComputerAttacks
                                           ? NetworkPlay::Role::kJoin
                                           : NetworkPlay::Role::kHost;
        std::unique_ptr<NetworkPlay> play = NetworkPlay::offline(role);
        NetworkPlay* saved = app.mNetwork;
        app.mNetwork = play.get();
        seats.seat(play->remoteSide(), play->remoteController());
        gamePhase = c.phase;
        EXPECT_EQ(StillScreen::isStill(), c.still)
            << "phase " << c.phase << (c.otherComputerAttacks ? ", the other computer" : ", this player")
            << " to move";
        seats.seat(play->remoteSide(), nullptr);
        app.mNetwork = saved;
    }
}
