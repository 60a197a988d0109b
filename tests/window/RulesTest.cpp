// The rules in the real window: a goal with its cry, text and score board,
// the referee's whistled decisions, the defensive question, the
// goalkeeper's placement and the ceremony after the third goal.

#include "app/Application.h"
#include "hud/Hud.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/SelectedFigure.h"
#include "motion/MotionDriver.h"
#include "motion/MovingBody.h"
#include "platform/KeyCodes.h"
#include "platform/MouseEvent.h"
#include "platform/SoundSystem.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"
#include "sound/SoundManager.h"
#include "tests/support/HudLayoutCheck.h"
#include "tests/support/WindowedGame.h"

#include <CEGUI/CEGUI.h>
#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace
{
Ogre::OverlayManager& overlays()
{
    return Ogre::OverlayManager::getSingleton();
}

std::string refereeText()
{
    return overlays().getOverlayElement("Flickpit/Descrizione")->getCaption();
}

// The line under the referee's text: a decision's reason, who scored.
std::string reasonLine()
{
    return overlays().getOverlayElement("Flickpit/Motivo")->getCaption();
}

bool refereeBoxShown()
{
    Ogre::Overlay* box = overlays().getByName("Flickpit/Arbitro");
    return box && box->isVisible();
}

class RulesTest : public WindowedGameTest
{
protected:
    void SetUp() override
    {
        // Overlapping whistles can be counted.
        mSilentSoundDevice = true;
        WindowedGameTest::SetUp();
        enterMatch("ENG");
    }

    Rendering& match() { return *app.mRendering; }
    Referee& referee() { return *app.mReferee; }


    // The shot has stopped and the referee has decided (after a goal, once
    // the pause is over).
    bool shotIsOver()
    {
        return renderUntil([] {
            return gamePhase != GamePhase::kShot && gamePhase != GamePhase::kGoalPause;
        });
    }

    // A goal into Direct-X's goal; true once its pause has begun.
    bool scoreAndPause()
    {
        match().mfPortiere->setPosition(Ogre::Vector3(25, 50, 38));
        shootBall(Ogre::Vector3(0, 1600, 40), Ogre::Vector3(0, 0, 1), 2.0f);
        return renderUntil([] { return gamePhase == GamePhase::kGoalPause; });
    }

    int whistles() { return app.mSound->timesStarted("kickoff.mp3"); }
};
} // namespace

TEST_F(RulesTest, AGoalCountsOnceForTheScoringSideAndTheOtherSideKicksOff)
{
    // The goalkeeper is out of the way; the ball rolls into Direct-X's goal.
    match().mfPortiere->setPosition(Ogre::Vector3(25, 50, 38));
    shootBall(Ogre::Vector3(0, 1600, 40), Ogre::Vector3(0, 0, 1), 2.0f);
    ASSERT_TRUE(renderUntil([&] { return referee().getGoalState() != 0; }));
    ASSERT_TRUE(renderFrames(3));
    EXPECT_EQ(referee().mScoreOpenGL, 1);
    EXPECT_EQ(referee().mScoreDirectX, 0);
    EXPECT_EQ(refereeText(), RuleMessages::kGoalText);
    EXPECT_EQ(reasonLine(), "Goal for OpenGL");
    EXPECT_TRUE(refereeBoxShown());
    EXPECT_EQ(overlays().getOverlayElement("Flickpit/P1")->getMaterialName(), "Score/Zero");
    EXPECT_EQ(overlays().getOverlayElement("Flickpit/P2")->getMaterialName(), "Score/Uno");
    EXPECT_EQ(app.mSound->timesStarted("goal.mp3"), 1);
    EXPECT_FALSE(referee().mGoalLineOut) << "a goal is no goal-line out";
    saveScreenshot("rules-goal");

    // The goal sinks in for four seconds of ticks: the scene is drawn on
    // with the goal text, and the match's input is ignored meanwhile.
    const long long sleptBefore = clock.sleptMs();
    ASSERT_TRUE(renderUntil([] { return gamePhase == GamePhase::kGoalPause; }));
    const Ogre::Vector3 ballInTheNet = match().mBall->getPosition();
    int pauseTicks = 0;
    match().mAfterTick = [&] { ++pauseTicks; };
    clickAt(screenPointOf(match().mcCentravanti));
    input.tap(KeyCodes::kSpace, ' ');
    input.tap(KeyCodes::kF2);
    ASSERT_TRUE(renderFrames(60));
    EXPECT_EQ(gamePhase, GamePhase::kGoalPause);
    EXPECT_EQ(refereeText(), RuleMessages::kGoalText);
    EXPECT_EQ(match().mBall->getPosition(), ballInTheNet) << "the scene stays as the goal left it";
    saveScreenshot("rules-goal-pause");
    ASSERT_TRUE(shotIsOver());
    match().mAfterTick = nullptr;
    EXPECT_EQ(pauseTicks, Referee::kGoalPauseTicks);
    EXPECT_EQ(clock.sleptMs(), sleptBefore) << "the pause runs on ticks, nothing sleeps";
    EXPECT_EQ(referee().mScoreOpenGL, 1) << "counted once";
    EXPECT_EQ(app.mSound->timesStarted("goal.mp3"), 1);
    EXPECT_EQ(gamePhase, GamePhase::kCameraToSide);
    EXPECT_EQ(referee().getAttackingTeam(), "Direct-X");
    EXPECT_EQ(refereeText(), app.mMessages->turnSwitchText("Direct-X", "ENG"));
    EXPECT_EQ(match().mBall->getPosition(), Ogre::Vector3(0.7f, 1600, 0));
    EXPECT_EQ(match().mfPortiere->getPosition(), Ogre::Vector3(0, 50, 43));
    EXPECT_FALSE(matchOver);
    // The camera flight home runs on: no simulation time is owed.
    ASSERT_TRUE(renderUntil([] { return gamePhase == GamePhase::kChooseFigure; }));
}

// A Direct-X defender's touch sends the ball into Direct-X's own goal: the
// goal is OpenGL's, and the line under the cry says whose own goal it was
// (here in Italian).
TEST_F(RulesTest, AnOwnGoalSaysSoUnderTheGoalCry)
{
    app.mLanguage = "ITA";
    match().mfPortiere->setPosition(Ogre::Vector3(25, 50, 38));
    shootBall(Ogre::Vector3(0, 1600, 40), Ogre::Vector3(0, 0, 1), 2.0f);
    referee().noteBallTouch("OpenGL");
    referee().noteBallTouch("Direct-X");
    ASSERT_TRUE(renderUntil([&] { return referee().getGoalState() != 0; }));
    ASSERT_TRUE(renderFrames(3));
    EXPECT_EQ(referee().mScoreOpenGL, 1);
    EXPECT_EQ(refereeText(), RuleMessages::kGoalText);
    EXPECT_EQ(reasonLine(), "Gol per OpenGL: autogol di Direct-X");
    EXPECT_TRUE(refereeBoxShown());
    HudLayoutCheck::expectHudFits("own goal");
    saveScreenshot("rules-own-goal-ita");
}

// The ball goes over Direct-X's goal line off a Direct-X defender, away
// from the goal: a corner for OpenGL, announced as one, with the ball on
// the corner flag and the reason under the text.
TEST_F(RulesTest, ACornerIsAnnouncedAsACorner)
{
    const int before = whistles();
    shootBall(Ogre::Vector3(30, 1600, 40), Ogre::Vector3(0, 0, 1), 1.5f);
    ASSERT_TRUE(renderUntil([&] { return referee().mGoalLineOut; }));
    referee().noteBallTouch("OpenGL");
    referee().noteBallTouch("Direct-X");
    ASSERT_TRUE(shotIsOver());
    EXPECT_EQ(whistles() - before, 2);
    EXPECT_EQ(referee().getAttackingTeam(), "OpenGL");
    EXPECT_EQ(refereeText(), "CORNER!\nTurn switch to OpenGL team");
    EXPECT_EQ(reasonLine(), "The ball went out off Direct-X");
    EXPECT_TRUE(refereeBoxShown());
    const Ogre::Vector3 ballAt = match().mBall->getNode()->getPosition();
    EXPECT_FLOAT_EQ(ballAt.x, 41.8f);
    EXPECT_FLOAT_EQ(ballAt.z, 44.8f);
    EXPECT_EQ(app.mSelection->getBody(), match().mBall) << "the corner is taken with the ball";
    saveScreenshot("rules-corner");
    ASSERT_TRUE(renderUntil([] { return gamePhase == GamePhase::kAim; }));
    saveScreenshot("rules-corner-kick");
}

// The window answers during the goal pause: Escape brings the menu, under
// which the pause stands still, and a second Escape ends the game; a close
// request ends it at once.
TEST_F(RulesTest, EscapeTwiceEndsTheGameDuringTheGoalPause)
{
    ASSERT_TRUE(scoreAndPause());
    input.tap(KeyCodes::kEscape);
    ASSERT_TRUE(renderFrames(1));
    ASSERT_EQ(gamePhase, GamePhase::kMatchMenu);
    const int ticksLeft = app.mMotion->mGoalPauseTicks;
    ASSERT_TRUE(renderFrames(60));
    EXPECT_EQ(app.mMotion->mGoalPauseTicks, ticksLeft);
    input.tap(KeyCodes::kEscape);
    EXPECT_FALSE(renderFrames(1));
}

TEST_F(RulesTest, AClosedWindowEndsTheGameDuringTheGoalPause)
{
    ASSERT_TRUE(scoreAndPause());
    input.closeWindow();
    EXPECT_FALSE(renderFrames(1));
}

TEST_F(RulesTest, AWhistledDecisionIsHeardTwiceAndRestartsWithTheBall)
{
    // OpenGL's ball goes over the side line: Direct-X takes the throw-in.
    const int before = whistles();
    shootBall(Ogre::Vector3(36, 1600, 5), Ogre::Vector3(1, 0, 0), 1.5f);
    ASSERT_TRUE(renderUntil([&] { return referee().mSideOut; }));
    referee().noteBallTouch("OpenGL");
    ASSERT_TRUE(shotIsOver());
    EXPECT_EQ(whistles() - before, 2);
    EXPECT_GE(app.mSound->mSystem->playingChannelCount(), 3) << "the atmosphere and two whistles";
    EXPECT_EQ(referee().getAttackingTeam(), "Direct-X");
    EXPECT_EQ(refereeText(), app.mMessages->outsideText("Direct-X", "ENG"));
    const Ogre::Vector3 ballAt = match().mBall->getNode()->getPosition();
    EXPECT_FLOAT_EQ(ballAt.x, 41.8f);
    EXPECT_FALSE(referee().mEventWhistled);
    EXPECT_EQ(gamePhase, GamePhase::kCameraTurnToFigure) << "the ball is aimed at once";
    ASSERT_TRUE(renderUntil([] { return gamePhase == GamePhase::kAim; }));
    saveScreenshot("rules-whistled-decision");
}

TEST_F(RulesTest, TheDefendersOutLeavesTheRestartToTheAttackers)
{
    const int before = whistles();
    shootBall(Ogre::Vector3(-36, 1600, -5), Ogre::Vector3(-1, 0, 0), 1.5f);
    ASSERT_TRUE(renderUntil([&] { return referee().mSideOut; }));
    referee().noteBallTouch("OpenGL");
    referee().noteBallTouch("Direct-X");
    ASSERT_TRUE(shotIsOver());
    EXPECT_EQ(whistles() - before, 2);
    EXPECT_EQ(referee().getAttackingTeam(), "OpenGL");
    EXPECT_EQ(refereeText(), app.mMessages->outsideText("OpenGL", "ENG"));
    EXPECT_FALSE(app.mYesButton->isVisible()) << "no defensive question";
    EXPECT_EQ(app.mSelection->getBody(), match().mBall);

    // OpenGL flicks the ball in, and it goes straight back over the line:
    // that is OpenGL's own out now, and Direct-X takes the next restart.
    ASSERT_TRUE(renderUntil([] { return gamePhase == GamePhase::kAim; }));
    input.tap(KeyCodes::kSpace, ' ');
    ASSERT_TRUE(renderFrames(3));
    input.tap(KeyCodes::kSpace, ' ');
    ASSERT_TRUE(renderUntil([] { return gamePhase == GamePhase::kShot; }));
    EXPECT_EQ(referee().mFirstTouch, "OpenGL") << "the restart's flick is a touch";
    match().mBall->setDirection(Ogre::Vector3(-1, 0, 0));
    match().mBall->setSpeed(1.5f);
    ASSERT_TRUE(shotIsOver());
    EXPECT_EQ(referee().getAttackingTeam(), "Direct-X");
    EXPECT_EQ(refereeText(), app.mMessages->outsideText("Direct-X", "ENG"));
    EXPECT_EQ(app.mSelection->getBody(), match().mBall);
    saveScreenshot("rules-restart-out-again");
}

TEST_F(RulesTest, AKeptTurnAsksTheDefensiveQuestion)
{
    // A real contact: the attackers' forward runs into the ball, which
    // stays on the pitch.
    MovingBody* forward = match().mcCentravanti;
    forward->setPosition(Ogre::Vector3(0.7f, 0, -3));
    forward->restoreOrCommit(false);
    forward->setDirection(Ogre::Vector3(0, 0, 1));
    forward->setSpeed(0.6f);
    forward->setLaunched(true);
    forward->setInMotion(true);
    app.mMotion->mMoving.push_back(forward);
    gamePhase = GamePhase::kShot;
    ASSERT_TRUE(renderUntil([&] { return !referee().mFirstTouch.empty(); }));
    EXPECT_EQ(referee().mFirstTouch, "OpenGL");
    ASSERT_TRUE(shotIsOver());
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(referee().getAttackingTeam(), "OpenGL");
    EXPECT_EQ(refereeText(), app.mMessages->defenceQuestionText("OpenGL", "Direct-X", "ENG"));
    EXPECT_TRUE(app.mYesButton->isVisible());
    EXPECT_TRUE(app.mNoButton->isVisible());
    EXPECT_EQ(app.mYesButton->getText(), "Yes");
    EXPECT_EQ(forward->mStartPosition, forward->getPosition()) << "the new place is kept";
    saveScreenshot("rules-defensive-question");
}

TEST_F(RulesTest, AGoalkeeperOnAnotherBodyCannotBeConfirmed)
{
    MovingBody* keeper = match().mcPortiere;
    app.mSelection->select(keeper);
    gamePhase = GamePhase::kPlaceKeeper;
    keeper->getNode()->setPosition(match().mcLibero->getPosition() + Ogre::Vector3(0, 20, 0));
    ASSERT_TRUE(renderFrames(2));
    EXPECT_TRUE(referee().hasContact());
    EXPECT_EQ(refereeText(), app.mMessages->keeperTouchingText("ENG"));
    EXPECT_TRUE(refereeBoxShown());
    saveScreenshot("rules-goalkeeper-illegal");
    input.mouseDown(MouseEvent::BUTTON0_MASK, 0.5f, 0.5f);
    input.mouseUp(MouseEvent::BUTTON0_MASK, 0.5f, 0.5f);
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(gamePhase, GamePhase::kPlaceKeeper) << "no confirmation while touching";

    keeper->getNode()->setPosition(Ogre::Vector3(0, 20, -41));
    ASSERT_TRUE(renderFrames(2));
    EXPECT_FALSE(referee().hasContact());
    EXPECT_EQ(refereeText(), app.mMessages->keeperPlacementText("ENG"));
    EXPECT_TRUE(refereeBoxShown()) << "the box says how to place it";
    saveScreenshot("rules-goalkeeper-placement");
    input.mouseDown(MouseEvent::BUTTON0_MASK, 0.5f, 0.5f);
    input.mouseUp(MouseEvent::BUTTON0_MASK, 0.5f, 0.5f);
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(gamePhase, GamePhase::kChooseFigure);
    EXPECT_FALSE(refereeBoxShown());
}

class CeremonyTest : public RulesTest, public ::testing::WithParamInterface<std::string>
{
};

TEST_P(CeremonyTest, TheThirdGoalEndsTheMatchWithTheCeremony)
{
    const bool openGLWins = GetParam() == "OpenGL";
    // Two goals each way would do; the winner has two already.
    (openGLWins ? referee().mScoreOpenGL : referee().mScoreDirectX) = 2;
    const float end = openGLWins ? 1.0f : -1.0f;
    (openGLWins ? match().mfPortiere : match().mcPortiere)
        ->setPosition(Ogre::Vector3(25, 20, end * 38));
    shootBall(Ogre::Vector3(0, 1600, end * 40), Ogre::Vector3(0, 0, end), 2.0f);
    ASSERT_TRUE(shotIsOver());

    EXPECT_TRUE(matchOver);
    EXPECT_EQ(gamePhase, GamePhase::kCeremony);
    EXPECT_EQ(app.mSceneMgr->getRootSceneNode()->numChildren(), 1u) << "only the fireworks";
    EXPECT_FALSE(app.mSceneMgr->hasEntity("pallone"));
    EXPECT_FALSE(app.mSceneMgr->hasSceneNode("CampoNode"));
    for (const char* gone : {"Flickpit/Arbitro", "Flickpit/PanelOverlay", "Flickpit/Punteggio"})
        EXPECT_EQ(overlays().getByName(gone), nullptr) << gone;
    const char* banner = openGLWins ? "Flickpit/Final1" : "Flickpit/Final2";
    const char* other = openGLWins ? "Flickpit/Final2" : "Flickpit/Final1";
    EXPECT_TRUE(overlays().getByName(banner)->isVisible());
    EXPECT_FALSE(overlays().getByName(other)->isVisible());
    EXPECT_TRUE(overlays().getByName("Flickpit/Coppa")->isVisible());
    ASSERT_TRUE(app.mSceneMgr->hasParticleSystem("artificio"));
    EXPECT_EQ(app.mSceneMgr->getParticleSystem("artificio")->getParentSceneNode()->getParent(),
              app.mSceneMgr->getRootSceneNode());
    EXPECT_EQ(app.mSound->mAtmosphere, nullptr);
    EXPECT_EQ(app.mSound->timesStarted("champions.mp3"), 1);
    EXPECT_EQ(app.mViewport->getCamera(), app.mCamera);
    // Nothing of the match points into the emptied scene.
    EXPECT_EQ(match().mBall, nullptr);
    EXPECT_TRUE(match().allBodies().empty());
    EXPECT_EQ(app.mSelection->getBody(), nullptr);
    EXPECT_TRUE(app.mMotion->mMoving.empty());
    EXPECT_TRUE(app.mMotion->mMoved.empty());

    // Let the fireworks open up, with the player pressing and moving about:
    // nothing that was destroyed is touched.
    for (int key : {KeyCodes::kSpace, KeyCodes::kF1, KeyCodes::kF3})
        input.tap(key);
    input.tap(0, 'y');
    input.mouseMove(0.4f, 0.4f, 0.01f, 0.01f);
    input.mouseDown(MouseEvent::BUTTON0_MASK, 0.4f, 0.4f);
    input.mouseUp(MouseEvent::BUTTON0_MASK, 0.4f, 0.4f);
    ASSERT_TRUE(renderFrames(60));
    EXPECT_EQ(gamePhase, GamePhase::kCeremony);
    saveScreenshot(std::string("rules-ceremony-") + (openGLWins ? "opengl" : "directx"));
    input.tap(KeyCodes::kEscape);
    ASSERT_TRUE(renderFrames(2)) << "Escape on the ceremony ends the game";
    EXPECT_EQ(gamePhase, GamePhase::kPlayersScreen) << "Escape on the ceremony leads back to the start screens";
}

INSTANTIATE_TEST_SUITE_P(Winners, CeremonyTest, ::testing::Values("OpenGL", "Direct-X"));
