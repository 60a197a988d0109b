// Who is who in the real window: against the computer or over the network
// the score board and the turn box say which side is the player's ("You")
// and which the computer's or the friend's; two players at one computer
// keep the team names. A question asked of a side played elsewhere shows
// no buttons, takes no answer from the player here, and says that side is
// deciding. Screenshots go to test-artifacts/who-*.png.

#include "app/Application.h"
#include "input/Mouse.h"
#include "input/Questions.h"
#include "match/Decision.h"
#include "match/Decisions.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/Seats.h"
#include "match/SideController.h"
#include "motion/MovingBody.h"
#include "net/NetworkPlay.h"
#include "platform/KeyCodes.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"
#include "tests/support/HudLayoutCheck.h"
#include "tests/support/NetworkPeer.h"
#include "tests/support/WindowedGame.h"

#include <CEGUI/CEGUI.h>
#include <Ogre.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
std::string caption(const std::string& element)
{
    return Ogre::OverlayManager::getSingleton().getOverlayElement(element)->getCaption();
}

// A side seated with the computer that takes its time: its question stays
// open while the test looks.
struct ThinkingComputer : SideController
{
    void afterTick() override {}
};

class WhoIsWhoTest : public WindowedGameTest
{
protected:
    void TearDown() override
    {
        if (app.mSeats)
        {
            app.mSeats->seat("OpenGL", nullptr);
            app.mSeats->seat("Direct-X", nullptr);
        }
        mNetwork.reset();
        WindowedGameTest::TearDown();
    }

    // OpenGL's forward runs into the ball, which stays on the pitch: OpenGL
    // keeps the turn, and Direct-X is asked about a defensive move.
    void openGLKeepsTheTurn()
    {
        setGoing(app.mRendering->mcCentravanti, Ogre::Vector3(0.7f, 0, -3),
                 Ogre::Vector3(0, 0, 1), 0.6f);
        ASSERT_TRUE(renderUntilShotEnds());
        ASSERT_TRUE(renderFrames(2));
        ASSERT_TRUE(Questions::isOpen());
        ASSERT_EQ(Questions::askedSide(), "Direct-X");
    }

    // A question the player here does not answer: no buttons, the question
    // in the referee's box and under it who decides, all of it inside the
    // window.
    static void expectAskedElsewhere(const std::string& question, const std::string& whoDecides,
                                     const std::string& stage)
    {
        EXPECT_FALSE(app.mYesButton->isVisible());
        EXPECT_FALSE(app.mNoButton->isVisible());
        EXPECT_EQ(caption("Flickpit/Descrizione"), question);
        EXPECT_EQ(caption("Flickpit/Motivo"), whoDecides);
        HudLayoutCheck::expectHudFits(stage);
    }

    // The player here presses y and n and clicks where the answer buttons
    // stand: the question stays open.
    void playerTriesToAnswer()
    {
        const int phase = gamePhase;
        const Ogre::Vector2 yes = middleOf(app.mYesButton);
        const Ogre::Vector2 no = middleOf(app.mNoButton);
        input.tap(KeyCodes::kY, 'y');
        input.tap(KeyCodes::kN, 'n');
        ASSERT_TRUE(renderFrames(2));
        clickAt(yes);
        ASSERT_TRUE(renderFrames(2));
        clickAt(no);
        ASSERT_TRUE(renderFrames(2));
        EXPECT_TRUE(Questions::isOpen());
        EXPECT_EQ(gamePhase, phase);
        EXPECT_FALSE(defensiveMove);
        EXPECT_FALSE(app.mYesButton->isVisible());
        EXPECT_FALSE(app.mNoButton->isVisible());
    }

    // The answer as the side's controller gives it.
    static bool answerFromElsewhere(bool yes)
    {
        Decision answer;
        answer.kind = Decision::Kind::kAnswer;
        answer.yes = yes;
        return Decisions::take(Match::shown(), answer);
    }

    ThinkingComputer mComputer;
    std::unique_ptr<NetworkPlay> mNetwork;
};
} // namespace

// Against the computer the score board names the player's side "You" and
// the other "Computer", and the turn box says whose turn it is; in Italian
// too. Two players at one computer go by the team names.
TEST_F(WhoIsWhoTest, TheScoreBoardAndTheTurnBoxSayWhichSideIsYours)
{
    enterMatch("ENG");
    app.mSeats->seat("Direct-X", &mComputer);
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(caption("Flickpit/ChiOpenGL"), "You");
    EXPECT_EQ(caption("Flickpit/ChiDirectX"), "Computer");
    EXPECT_EQ(caption("Flickpit/TurnoSquadra"), "Your turn");
    HudLayoutCheck::expectHudFits("you against the computer");
    saveScreenshot("who-you-computer");

    app.mReferee->swapTurn();
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(caption("Flickpit/TurnoSquadra"), "Computer's turn");

    app.mLanguage = "ITA";
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(caption("Flickpit/ChiOpenGL"), "Tu");
    EXPECT_EQ(caption("Flickpit/ChiDirectX"), "Computer");
    EXPECT_EQ(caption("Flickpit/TurnoSquadra"), "Tocca al computer");
    HudLayoutCheck::expectHudFits("tu contro il computer");
    saveScreenshot("who-you-computer-ita");

    // The player on the other side.
    app.mSeats->seat("Direct-X", nullptr);
    app.mSeats->seat("OpenGL", &mComputer);
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(caption("Flickpit/ChiOpenGL"), "Computer");
    EXPECT_EQ(caption("Flickpit/ChiDirectX"), "Tu");
    EXPECT_EQ(caption("Flickpit/TurnoSquadra"), "Tocca a te");

    app.mSeats->seat("OpenGL", nullptr);
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(caption("Flickpit/ChiOpenGL"), "");
    EXPECT_EQ(caption("Flickpit/ChiDirectX"), "");
    EXPECT_EQ(caption("Flickpit/TurnoSquadra"), "Turno: Direct-X");
    saveScreenshot("who-two-players-ita");
}

// Over the network the other side is the friend's: the score board, the
// turn box and its question say so, and the question has no buttons here.
TEST_F(WhoIsWhoTest, OverTheNetworkTheOtherSideIsYourFriends)
{
    enterMatch("ENG");
    mNetwork = NetworkPlay::host(NetworkPeer::portForThisProcess(3), NetworkPlay::gameVersion());
    ASSERT_NE(mNetwork->remoteController(), nullptr);
    app.mSeats->seat("Direct-X", mNetwork->remoteController());
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(caption("Flickpit/ChiOpenGL"), "You");
    EXPECT_EQ(caption("Flickpit/ChiDirectX"), "Your friend");
    EXPECT_EQ(caption("Flickpit/TurnoSquadra"), "Your turn");
    saveScreenshot("who-you-friend");

    openGLKeepsTheTurn();
    expectAskedElsewhere(app.mMessages->defenceQuestionText("OpenGL", "Direct-X", "ENG"),
                         "Your friend is deciding...", "the friend's question");
    saveScreenshot("who-friend-question");

    app.mLanguage = "ITA";
    Questions::showButtons();
    EXPECT_EQ(Questions::decidingLine(), "Il tuo amico sta decidendo...");
    EXPECT_FALSE(app.mYesButton->isVisible());
}

// The computer is asked whether it moves into defence: no buttons, the
// player's y, n and clicks change nothing, the box says the computer is
// deciding; the computer's own answer still goes through.
TEST_F(WhoIsWhoTest, TheComputersQuestionShowsNoButtonsAndSaysItIsDeciding)
{
    enterMatch("ENG");
    app.mSeats->seat("Direct-X", &mComputer);
    openGLKeepsTheTurn();
    expectAskedElsewhere(app.mMessages->defenceQuestionText("OpenGL", "Direct-X", "ENG"),
                         "The computer is deciding...", "the computer's question");
    saveScreenshot("who-computer-question");

    playerTriesToAnswer();
    EXPECT_EQ(app.mReferee->getAttackingTeam(), "OpenGL");

    ASSERT_TRUE(answerFromElsewhere(false));
    EXPECT_FALSE(Questions::isOpen());
    EXPECT_EQ(app.mReferee->getAttackingTeam(), "OpenGL");
}

// The computer picks its goalkeeper: the goalkeeper question is its own to
// answer, in Italian here.
TEST_F(WhoIsWhoTest, TheComputersGoalkeeperQuestionIsItsOwn)
{
    enterMatch("ITA");
    app.mSeats->seat("OpenGL", &mComputer);
    ASSERT_TRUE(renderFrames(2));
    ASSERT_TRUE(app.mMouse->chooseFigure(app.mRendering->mcPortiere));
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(gamePhase, GamePhase::kKeeperQuestion);
    expectAskedElsewhere(app.mMessages->keeperQuestionText("ITA"), "Il computer sta decidendo...",
                         "la domanda del computer");
    saveScreenshot("who-computer-goalkeeper-question-ita");

    playerTriesToAnswer();
    ASSERT_TRUE(answerFromElsewhere(false));
    EXPECT_EQ(gamePhase, GamePhase::kPlaceKeeper);
}

// The player's own question keeps its buttons and no line under it.
TEST_F(WhoIsWhoTest, ThePlayersOwnQuestionKeepsItsButtons)
{
    enterMatch("ENG");
    app.mSeats->seat("OpenGL", &mComputer);
    openGLKeepsTheTurn();
    EXPECT_TRUE(app.mYesButton->isVisible());
    EXPECT_TRUE(app.mNoButton->isVisible());
    EXPECT_EQ(caption("Flickpit/Motivo"), "");
    HudLayoutCheck::expectQuestionButtonsFit("the player's question");
    input.tap(KeyCodes::kN, 'n');
    ASSERT_TRUE(renderFrames(2));
    EXPECT_FALSE(Questions::isOpen());
}
