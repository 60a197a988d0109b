// The computer in the real window: its shot goes through the same steps a
// player's does (the figure picked, the camera's glide, the aim turning
// where all can see it, the power marker, the flick), it answers the
// goalkeeper question and places its goalkeeper, and it answers the
// defensive question and moves a figure into defence; choosing it on the
// start screens seats it. Screenshots of each stage go to
// test-artifacts/computer-*.png.

#include "ai/ComputerPlayer.h"
#include "app/Application.h"
#include "input/Questions.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/Seats.h"
#include "motion/MovingBody.h"
#include "platform/KeyCodes.h"
#include "rules/Referee.h"
#include "tests/support/WindowedGame.h"

#include <Ogre.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
// One tick a frame, so that every stage is drawn.
constexpr long long kMsPerTick = 17;
constexpr int kMostFrames = 2500;

class ComputerPlayerTest : public WindowedGameTest
{
protected:
    void SetUp() override
    {
        WindowedGameTest::SetUp();
        enterMatch("ENG");
    }

    void TearDown() override
    {
        app.mRendering->mAfterTick = nullptr;
        app.mSeats->seat("OpenGL", nullptr);
        app.mSeats->seat("Direct-X", nullptr);
        mComputer.reset();
        WindowedGameTest::TearDown();
    }

    void seatComputer(const std::string& side, Level level)
    {
        mComputer = std::make_unique<ComputerPlayer>(side, level, 11);
        app.mSeats->seat(side, mComputer.get());
        app.mRendering->mAfterTick = [this] {
            const int phase = Questions::isOpen() ? -gamePhase : gamePhase;
            if (mPhases.empty() || mPhases.back() != phase)
                mPhases.push_back(phase);
            if (gamePhase == GamePhase::kAim)
            {
                app.mSceneMgr->getRootSceneNode()->_update(true, false);
                mHeadings.insert(app.mCameraPlayer->getDerivedDirection().x);
            }
        };
    }

    // Frames of one tick until `done`; a screenshot at the first frame of
    // every phase named in `pictures`.
    template <typename Done>
    bool playUntil(Done done, const std::map<int, std::string>& pictures)
    {
        std::set<int> taken;
        for (int frame = 0; frame < kMostFrames; ++frame)
        {
            if (done())
                return true;
            if (!renderFrames(1, kMsPerTick))
                return false;
            const int phase = Questions::isOpen() ? -gamePhase : gamePhase;
            const auto picture = pictures.find(phase);
            if (picture != pictures.end() && taken.insert(phase).second)
                saveScreenshot(picture->second);
        }
        return done();
    }

    bool saw(int phase) const
    {
        return std::find(mPhases.begin(), mPhases.end(), phase) != mPhases.end();
    }

    // Puts the ball (and keeps it) at a pitch-local place.
    static void placeBall(const Ogre::Vector3& at)
    {
        MovingBody* ball = app.mRendering->mBall;
        ball->setPosition(Ogre::Vector3(at.x, ball->getPosition().y, at.z));
        ball->restoreOrCommit(false);
    }

    std::unique_ptr<ComputerPlayer> mComputer;
    std::vector<int> mPhases;
    std::set<float> mHeadings;
};
} // namespace

TEST_F(ComputerPlayerTest, AShotGoesThroughEveryStageAPlayerSees)
{
    seatComputer("OpenGL", Level::kHard);
    ASSERT_TRUE(playUntil([] { return gamePhase == GamePhase::kShot; },
                          {{GamePhase::kCameraTurnToFigure, "computer-picked"},
                           {GamePhase::kAim, "computer-aim"},
                           {GamePhase::kPower, "computer-power"},
                           {GamePhase::kShot, "computer-flick"}}));
    renderFrames(20, kMsPerTick);
    saveScreenshot("computer-shot-running");
    const std::vector<int> expected = {GamePhase::kChooseFigure, GamePhase::kCameraTurnToFigure,
                                       GamePhase::kCameraToFigure, GamePhase::kAim,
                                       GamePhase::kPower, GamePhase::kShot};
    std::vector<int> seen(mPhases.begin(), mPhases.end());
    seen.resize(std::min(seen.size(), expected.size()));
    EXPECT_EQ(seen, expected);
    // The aim turned over several ticks, not in one jump.
    EXPECT_GE(mHeadings.size(), 3u);
    EXPECT_EQ(mComputer->decisions(), 1);
    EXPECT_GT(mComputer->candidatesTried(), 0);
}

TEST_F(ComputerPlayerTest, ItAnswersTheGoalkeeperQuestionAndPlacesItsGoalkeeper)
{
    // The ball near the computer's goal, its goalkeeper out at the side:
    // it moves the goalkeeper in line first.
    placeBall(Ogre::Vector3(4, 0, -28));
    MovingBody* keeper = app.mRendering->mcPortiere;
    keeper->setPosition(Ogre::Vector3(-9, keeper->getPosition().y, keeper->getPosition().z));
    keeper->restoreOrCommit(false);
    const float keeperWasAt = keeper->getPosition().x;
    seatComputer("OpenGL", Level::kMedium);
    ASSERT_TRUE(playUntil(
        [this] { return saw(GamePhase::kPlaceKeeper) && gamePhase == GamePhase::kChooseFigure; },
        {{-GamePhase::kKeeperQuestion, "computer-goalkeeper-question"},
         {GamePhase::kPlaceKeeper, "computer-goalkeeper-placing"}}));
    renderFrames(2, kMsPerTick);
    saveScreenshot("computer-goalkeeper-placed");
    // The question was asked (a question is seen with its buttons up).
    EXPECT_TRUE(saw(-GamePhase::kKeeperQuestion));
    EXPECT_GT(keeper->getPosition().x, keeperWasAt + 3) << "the goalkeeper was not moved in";
    // Then it shoots.
    ASSERT_TRUE(playUntil([] { return gamePhase == GamePhase::kShot; }, {}));
}

TEST_F(ComputerPlayerTest, ItAnswersTheDefensiveQuestionAndMovesIntoDefence)
{
    // OpenGL has kept the turn near Direct-X's goal, where no figure of
    // Direct-X stands between the ball and the goal: the referee asks the
    // computer, which defends.
    placeBall(Ogre::Vector3(-36, 0, 38));
    Referee& referee = *app.mReferee;
    referee.mFirstTouch = referee.mLastTouch = "OpenGL";
    referee.mKeepCount = 0;
    referee.decideAfterShot();
    ASSERT_TRUE(Questions::isOpen());
    seatComputer("Direct-X", Level::kMedium);
    ASSERT_TRUE(playUntil(
        [this] {
            return saw(GamePhase::kDefensiveMove) && gamePhase != GamePhase::kDefensiveMove;
        },
        {{-GamePhase::kChooseFigure, "computer-defensive-question"},
         {GamePhase::kDefensiveMove, "computer-defensive-move"}}));
    saveScreenshot("computer-defended");
    EXPECT_FALSE(defensiveMove);
    // After the defensive move the attack goes on: OpenGL's move, the
    // local player's.
    EXPECT_EQ(referee.getAttackingTeam(), "OpenGL");
    EXPECT_TRUE(app.mSeats->localPlayerMayAct());
}

namespace
{
class ComputerFromTheStartScreensTest : public WindowedGameTest
{
};
} // namespace

TEST_F(ComputerFromTheStartScreensTest, ChoosingTheComputerSeatsItForTheOtherSide)
{
    // English; against the computer; the player takes Direct-X; Hard. The
    // computer plays OpenGL, which kicks off: its first shot comes alone,
    // and the player's mouse and keys are held back meanwhile.
    input.tap(KeyCodes::kRight);
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(2));
    for (int key : {KeyCodes::kRight, KeyCodes::kDown, KeyCodes::kRight, KeyCodes::kDown,
                    KeyCodes::kRight, KeyCodes::kReturn})
        input.tap(key);
    ASSERT_TRUE(renderFrames(2));
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(gamePhase, GamePhase::kChooseFigure);
    ASSERT_NE(app.mComputer, nullptr);
    EXPECT_EQ(app.mComputer->side(), "OpenGL");
    EXPECT_EQ(app.mSeats->controllerOf("OpenGL"), app.mComputer);
    EXPECT_EQ(app.mSeats->controllerOf("Direct-X"), nullptr);
    EXPECT_FALSE(app.mSeats->localPlayerMayAct());
    // The score board and the turn box say which side is whose.
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    EXPECT_EQ(overlays.getOverlayElement("Flickpit/ChiDirectX")->getCaption(), "You");
    EXPECT_EQ(overlays.getOverlayElement("Flickpit/ChiOpenGL")->getCaption(), "Computer");
    EXPECT_EQ(overlays.getOverlayElement("Flickpit/TurnoSquadra")->getCaption(), "Computer's turn");
    saveScreenshot("computer-chosen-kickoff");

    // The player's F3 on the computer's move changes nothing.
    input.tap(KeyCodes::kF3);
    for (int frame = 0; frame < 2500 && gamePhase != GamePhase::kShot; ++frame)
    {
        ASSERT_TRUE(renderFrames(1, 17));
        ASSERT_NE(gamePhase, GamePhase::kCameraToEnd) << "the player's key acted";
    }
    ASSERT_EQ(gamePhase, GamePhase::kShot);
    EXPECT_EQ(app.mComputer->decisions(), 1);
}
