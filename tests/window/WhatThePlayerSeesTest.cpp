// What a player sees and can do at every moment of a match, in the real
// window: the ball through the aimed figure, the aim line to the first body
// in the way, whose turn it is and its shots left, why the referee decided,
// y and n at the defensive question, and restarts aimed at the right goal.

#include "app/Application.h"
#include "hud/Hud.h"
#include "input/AimLine.h"
#include "input/Keyboard.h"
#include "input/Mouse.h"
#include "input/Questions.h"
#include "match/AimingRig.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/SelectedFigure.h"
#include "motion/MotionDriver.h"
#include "motion/MovingBody.h"
#include "platform/KeyCodes.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"
#include "tests/support/WindowPixels.h"
#include "tests/support/WindowedGame.h"

#include <CEGUI/CEGUI.h>
#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
Ogre::OverlayManager& overlays()
{
    return Ogre::OverlayManager::getSingleton();
}

std::string caption(const char* element)
{
    return overlays().getOverlayElement(element)->getCaption();
}

bool shown(const char* overlay)
{
    Ogre::Overlay* o = overlays().getByName(overlay);
    return o && o->isVisible();
}

float headingOf(const Ogre::Vector3& v)
{
    return Ogre::Math::ATan2(v.x, v.z).valueDegrees();
}

class WhatThePlayerSeesTest : public WindowedGameTest
{
protected:
    void SetUp() override
    {
        WindowedGameTest::SetUp();
        enterMatch(language());
    }
    virtual std::string language() const { return "ENG"; }

public:
    Rendering& match() { return *app.mRendering; }
    Referee& referee() { return *app.mReferee; }
    RuleMessages& texts() { return *app.mMessages; }

    // Whatever the last decision left (a rig, an open question, a camera
    // flight) is cleared, the bodies stand in the kick-off formation and
    // `attacking` has the turn.
    void startAfresh(const std::string& attacking)
    {
        AimingRig::takeDown(Match::shown());
        Questions::hideButtons();
        app.mHud->hideReferee();
        match().resetFormation();
        referee().resetForKickOff();
        if (referee().getAttackingTeam() != attacking)
            referee().swapTurn();
        app.mSelection->select(nullptr);
        gamePhase = GamePhase::kChooseFigure;
        ASSERT_TRUE(renderFrames(1));
    }

    // Waits run four ticks a frame.
    bool renderUntil(const std::function<bool()>& condition, int maxFrames = 1500)
    {
        return WindowedGameTest::renderUntil(condition, maxFrames, 67);
    }

    bool decided()
    {
        return renderUntil([] {
            return gamePhase != GamePhase::kShot && gamePhase != GamePhase::kGoalPause &&
                   gamePhase != GamePhase::kDefensiveMove;
        });
    }

    // The attackers' forward runs into the ball, which stays on the pitch:
    // the attacking side keeps the turn and the defenders are asked.
    void keepTheTurn()
    {
        MovingBody* forward = match().mcCentravanti;
        setGoing(forward, Ogre::Vector3(0.7f, 0, -3), Ogre::Vector3(0, 0, 1), 0.6f);
        ASSERT_TRUE(decided());
        ASSERT_TRUE(renderFrames(2));
    }

    // The turn element, as a player reads it.
    void expectTurn(const std::string& team, const std::string& second)
    {
        EXPECT_TRUE(shown("Flickpit/Turno"));
        EXPECT_EQ(caption("Flickpit/TurnoSquadra"), texts().turnLabelText(team, language()));
        EXPECT_EQ(caption("Flickpit/TurnoTiri"), second);
        EXPECT_EQ(overlays().getOverlayElement("Flickpit/TurnoMaglia")->getMaterialName(),
                  team == "OpenGL" ? "Flickpit/TurnoOpenGL" : "Flickpit/TurnoDirectX");
    }
    std::string shotsLeft(int n) { return texts().shotsLeftText(n, language()); }

    // Points at an attacking figure, presses, and waits for its aim.
    void selectAndAim(MovingBody* figure)
    {
        clickAt(screenPointOf(figure));
        ASSERT_TRUE(renderUntilPhase(GamePhase::kAim)) << "phase " << gamePhase;
        ASSERT_EQ(app.mSelection->getBody(), figure);
    }

    // Turns the aimed body with the mouse until the flick would go along
    // `heading` (degrees, world, 0 = +z).
    void turnTo(float heading)
    {
        const float left = heading - headingOf(AimingRig::facing(Match::shown()));
        input.mouseMove(0.5f, 0.5f, left / Mouse::kTurnPerWidth, 0.0f);
        ASSERT_TRUE(renderFrames(1));
        ASSERT_NEAR(headingOf(AimingRig::facing(Match::shown())), heading, 0.05f);
    }
};
} // namespace

// The ball straight in front of the aimed figure shows through it: the
// frame with the ball and the frame without it differ where the ball is.
// With the figure drawn solid, as it used to be, it hides the ball.
TEST_F(WhatThePlayerSeesTest, TheBallShowsThroughTheAimedFigure)
{
    MovingBody* figure = match().mcCentravanti;
    figure->setPosition(Ogre::Vector3(0.7f, 0, -4));
    figure->restoreOrCommit(false);
    selectAndAim(figure);
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(AimLine::trace(figure, AimingRig::facing(Match::shown())).firstInTheWay, match().mBall);
    Ogre::Entity* ball = app.mSceneMgr->getEntity("pallone");
    Ogre::Entity* body = app.mSceneMgr->getEntity("ominoCasa1");

    struct Look
    {
        const char* name;
        const char* material;
    };
    int seen[2] = {0, 0};
    const Look looks[] = {{"see-through", "Flickpit/OminoVelato"}, {"solid", "Flickpit/Omino"}};
    for (int k = 0; k < 2; ++k)
    {
        body->setMaterialName(looks[k].material);
        ball->setVisible(true);
        ASSERT_TRUE(renderFrames(1, 0));
        const WindowPixels withBall = WindowPixels::now();
        saveScreenshot(std::string("see-aim-ball-") + looks[k].name);
        ball->setVisible(false);
        ASSERT_TRUE(renderFrames(1, 0));
        seen[k] = withBall.apartFrom(WindowPixels::now());
        saveScreenshot(std::string("see-aim-no-ball-") + looks[k].name);
    }
    ball->setVisible(true);
    body->setMaterialName("Flickpit/OminoVelato");
    std::printf("ball pixels seen: see-through %d, solid %d\n", seen[0], seen[1]);
    EXPECT_GT(seen[0], 400) << "the ball shows through the aimed figure";
    EXPECT_GT(seen[0], 4 * seen[1] + 100);
}

// With the shot guide off, for three aims the line ends at the first body in the way, and the flick
// at full power strikes that body first.
TEST_F(WhatThePlayerSeesTest, TheAimLineEndsAtTheFirstBodyTheFlickMeets)
{
    // The aim line shows the way while the shot guide is off.
    app.mOptions.shotGuide = Options::ShotGuide::kOff;
    struct Aim
    {
        const char* name;
        float heading;
        MovingBody* Rendering::*first;
    };
    const Aim aims[] = {{"left", -28.2f, &Rendering::mcPunta},
                        {"straight", 1.5f, &Rendering::mBall},
                        {"right", 28.2f, &Rendering::mcCentravanti}};
    for (const Aim& aim : aims)
    {
        SCOPED_TRACE(aim.name);
        startAfresh("OpenGL");
        MovingBody* shooter = match().mcStopper;
        shooter->setPosition(Ogre::Vector3(0, 0, -20));
        shooter->restoreOrCommit(false);
        selectAndAim(shooter);
        turnTo(aim.heading);
        ASSERT_TRUE(renderFrames(1));

        MovingBody* expected = match().*aim.first;
        const AimLine::Path path = AimLine::trace(shooter, AimingRig::facing(Match::shown()));
        EXPECT_EQ(path.firstInTheWay, expected);
        ASSERT_TRUE(AimLine::isShown());
        // The line drawn is the line traced, and it ends at the body's box.
        Ogre::AxisAlignedBox drawn =
            app.mSceneMgr->getManualObject(AimLine::kObjectName)->getWorldBoundingBox(true);
        drawn.setMinimumY(-1e6f);
        drawn.setMaximumY(1e6f);
        EXPECT_TRUE(drawn.contains(Ogre::Vector3(path.to.x, 0, path.to.z)));
        const Ogre::AxisAlignedBox target =
            expected->getNode()->getAttachedObject(0)->getWorldBoundingBox(true);
        Ogre::Vector3 end(path.to.x, target.getCenter().y, path.to.z);
        const float gap = target.distance(end);
        std::printf("%s: line end %.0f units from %s's box (box %.0f wide)\n", aim.name, gap,
                    expected->getName().c_str(), target.getSize().x);
        EXPECT_LT(gap, 0.1f * target.getSize().x);
        saveScreenshot(std::string("see-aim-line-") + aim.name);

        // The flick goes as the line said.
        MovingBody* struck = nullptr;
        match().mAfterTick = [&] {
            if (!struck && app.mMotion->mMoving.size() > 1)
                struck = app.mMotion->mMoving[1];
        };
        gamePhase = GamePhase::kPower;
        Keyboard::launch(shooter, AimingRig::facing(Match::shown()), 100);
        ASSERT_TRUE(renderFrames(1));
        EXPECT_FALSE(AimLine::isShown()) << "gone with the flick";
        ASSERT_TRUE(decided());
        match().mAfterTick = nullptr;
        EXPECT_EQ(struck, expected) << (struck ? struck->getName() : "nothing");
    }
    app.mOptions.shotGuide = Options::ShotGuide::kGuide;
}

// The turn beside the score: at the kick-off, with the referee's box
// hidden after an aim given up with an F key, after a kept turn (the
// defenders answered with n), during a defensive move (answered with y),
// and after the third shot.
TEST_F(WhatThePlayerSeesTest, TheTurnAndItsShotsLeftAfterEveryKindOfDecision)
{
    expectTurn("OpenGL", shotsLeft(3));
    saveScreenshot("see-turn-kick-off");

    selectAndAim(match().mcTerzinoSx);
    EXPECT_FALSE(shown("Flickpit/Arbitro")) << "choosing a figure empties the referee's box";
    input.tap(KeyCodes::kF2);
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(gamePhase, GamePhase::kChooseFigure);
    EXPECT_FALSE(AimLine::isShown()) << "gone with the aim";
    EXPECT_FALSE(shown("Flickpit/Arbitro"));
    expectTurn("OpenGL", shotsLeft(3));
    saveScreenshot("see-turn-after-f2");

    // First kept shot: the defenders say no with n.
    keepTheTurn();
    ASSERT_TRUE(Questions::isOpen());
    expectTurn("OpenGL", shotsLeft(2));
    input.tap(0, 'n');
    ASSERT_TRUE(renderFrames(2));
    EXPECT_FALSE(Questions::isOpen());
    EXPECT_FALSE(app.mYesButton->isVisible());
    EXPECT_FALSE(defensiveMove);
    EXPECT_EQ(caption("Flickpit/Descrizione"), texts().attackTurnText("OpenGL", language()));
    expectTurn("OpenGL", shotsLeft(2));
    saveScreenshot("see-turn-kept-answered-n");

    // Second kept shot: the defenders say yes with y and move a figure.
    keepTheTurn();
    ASSERT_TRUE(Questions::isOpen());
    input.tap(0, 'y');
    ASSERT_TRUE(renderFrames(2));
    EXPECT_FALSE(Questions::isOpen());
    EXPECT_TRUE(defensiveMove);
    EXPECT_EQ(caption("Flickpit/Descrizione"), texts().chooseDefenderText("Direct-X", language()));
    expectTurn("Direct-X", texts().defensiveMoveLabelText(language()));
    saveScreenshot("see-turn-defensive-move");
    // The defender moves into free space; the turn goes back.
    setGoing(match().mfAlaSx, match().mfAlaSx->getPosition(), Ogre::Vector3(-1, 0, 0), 0.3f);
    gamePhase = GamePhase::kDefensiveMove;
    ASSERT_TRUE(decided());
    ASSERT_TRUE(renderFrames(2));
    expectTurn("OpenGL", shotsLeft(1));
    saveScreenshot("see-turn-last-shot");

    // The third shot in a row passes the turn with a fresh count.
    keepTheTurn();
    EXPECT_FALSE(Questions::isOpen());
    expectTurn("Direct-X", shotsLeft(3));
    EXPECT_EQ(referee().mReason, RuleMessages::Reason::ThirdShot);
    saveScreenshot("see-turn-after-third-shot");
}

// Upper-case Y and N, and y or n while no question is open, do nothing.
TEST_F(WhatThePlayerSeesTest, OnlyLowerCaseYAndNAnswerAndOnlyAnOpenQuestion)
{
    input.tap(0, 'y');
    input.tap(0, 'n');
    ASSERT_TRUE(renderFrames(2));
    EXPECT_FALSE(defensiveMove);
    EXPECT_EQ(gamePhase, GamePhase::kChooseFigure);
    keepTheTurn();
    input.tap(0, 'Y');
    input.tap(0, 'N');
    ASSERT_TRUE(renderFrames(2));
    EXPECT_TRUE(Questions::isOpen());
    EXPECT_TRUE(app.mYesButton->isVisible());
    saveScreenshot("see-defensive-question-waits");
    // The buttons go on working.
    answerQuestion(false);
    ASSERT_TRUE(renderFrames(2));
    EXPECT_FALSE(Questions::isOpen());
    EXPECT_FALSE(defensiveMove);
}

// Every restart with the ball starts aimed at the middle of the goal the
// side taking it attacks, whichever side that is.
TEST_F(WhatThePlayerSeesTest, ARestartWithTheBallIsAimedAtTheOpponentsGoal)
{
    struct Restart
    {
        const char* name;
        const char* attacking;
        std::function<void(WhatThePlayerSeesTest&)> play;
        const char* taker;
    };
    const Restart restarts[] = {
        {"free-kick-direct-x", "OpenGL",
         [](WhatThePlayerSeesTest& t) {
             // OpenGL's forward runs into Direct-X's: a foul.
             t.setGoing(t.match().mcCentravanti, Ogre::Vector3(10, 0, -6), Ogre::Vector3(0, 0, 1),
                        1.0f);
         },
         "Direct-X"},
        {"free-kick-opengl", "Direct-X",
         [](WhatThePlayerSeesTest& t) {
             t.setGoing(t.match().mfCentravanti, Ogre::Vector3(10, 0, 6), Ogre::Vector3(0, 0, -1),
                        1.0f);
         },
         "OpenGL"},
        {"throw-in", "OpenGL",
         [](WhatThePlayerSeesTest& t) {
             t.setGoing(t.match().mBall, Ogre::Vector3(36, 1600, 5), Ogre::Vector3(1, 0, 0), 1.5f);
             t.referee().noteBallTouch("OpenGL");
         },
         "Direct-X"},
        {"corner", "OpenGL",
         [](WhatThePlayerSeesTest& t) {
             t.match().mfPortiere->setPosition(Ogre::Vector3(0, 50, 30));
             t.setGoing(t.match().mBall, Ogre::Vector3(25, 1600, 40), Ogre::Vector3(0, 0, 1), 1.5f);
             t.referee().noteBallTouch("OpenGL");
             t.referee().noteBallTouch("Direct-X");
         },
         "OpenGL"},
        {"goal-kick", "OpenGL",
         [](WhatThePlayerSeesTest& t) {
             t.setGoing(t.match().mBall, Ogre::Vector3(25, 1600, 40), Ogre::Vector3(0, 0, 1), 1.5f);
             t.referee().noteBallTouch("OpenGL");
         },
         "Direct-X"},
    };
    for (const Restart& restart : restarts)
    {
        SCOPED_TRACE(restart.name);
        startAfresh(restart.attacking);
        restart.play(*this);
        ASSERT_TRUE(decided());
        ASSERT_TRUE(renderUntilPhase(GamePhase::kAim));
        ASSERT_EQ(app.mSelection->getBody(), match().mBall);
        EXPECT_EQ(referee().getAttackingTeam(), restart.taker);
        const float goalZ = std::string(restart.taker) == "OpenGL" ? 45.0f : -45.0f;
        const Ogre::Vector3 goal =
            match().mFieldNode->convertLocalToWorldPosition(Ogre::Vector3(0, 0, goalZ));
        const Ogre::Vector3 ball = match().mBall->getNode()->_getDerivedPosition();
        EXPECT_NEAR(headingOf(AimingRig::facing(Match::shown())), headingOf(goal - ball), 0.05f);
        ASSERT_TRUE(renderFrames(1));
        saveScreenshot(std::string("see-restart-") + restart.name);
    }
}

// Why the referee decided, under each decision, in both languages.
class RefereeReasonTest : public WhatThePlayerSeesTest,
                          public ::testing::WithParamInterface<std::string>
{
protected:
    std::string language() const override { return GetParam(); }

    void expectReason(const std::string& decision, RuleMessages::Reason reason,
                      const std::string& team, const std::string& name)
    {
        EXPECT_EQ(referee().mReason, reason) << name;
        EXPECT_EQ(caption("Flickpit/Descrizione"), decision) << name;
        EXPECT_EQ(caption("Flickpit/Motivo"), texts().reasonText(reason, team, language())) << name;
        EXPECT_FALSE(caption("Flickpit/Motivo").empty()) << name;
        EXPECT_TRUE(shown("Flickpit/Arbitro")) << name;
        saveScreenshot("see-reason-" + name + "-" + language());
    }
};

TEST_P(RefereeReasonTest, EveryDecisionSaysWhy)
{
    using Reason = RuleMessages::Reason;
    const std::string lang = language();

    // No figure touched the ball.
    setGoing(match().mcLibero, match().mcLibero->getPosition(), Ogre::Vector3(-1, 0, 0), 0.3f);
    ASSERT_TRUE(decided());
    expectReason(texts().turnSwitchText("Direct-X", lang), Reason::NoTouch, "", "no-touch");

    // The opponents touched the ball last.
    startAfresh("Direct-X");
    setGoing(match().mBall, Ogre::Vector3(0, 1600, -10), Ogre::Vector3(1, 0, 0), 0.4f);
    referee().noteBallTouch("Direct-X");
    referee().noteBallTouch("OpenGL");
    ASSERT_TRUE(decided());
    expectReason(texts().turnSwitchText("OpenGL", lang), Reason::OpponentsLast, "OpenGL",
                 "opponents-last");

    // The third shot in a row.
    startAfresh("OpenGL");
    referee().mKeepCount = 2;
    keepTheTurn();
    expectReason(texts().turnSwitchText("Direct-X", lang), Reason::ThirdShot, "OpenGL",
                 "third-shot");

    // Out off a player of the named side.
    startAfresh("OpenGL");
    setGoing(match().mBall, Ogre::Vector3(36, 1600, 5), Ogre::Vector3(1, 0, 0), 1.5f);
    referee().noteBallTouch("OpenGL");
    ASSERT_TRUE(decided());
    expectReason(texts().outsideText("Direct-X", lang), Reason::OutOff, "OpenGL", "out");

    // Over the goal line off the defenders: the attackers' corner.
    startAfresh("OpenGL");
    match().mfPortiere->setPosition(Ogre::Vector3(0, 50, 30));
    setGoing(match().mBall, Ogre::Vector3(25, 1600, 40), Ogre::Vector3(0, 0, 1), 1.5f);
    referee().noteBallTouch("OpenGL");
    referee().noteBallTouch("Direct-X");
    ASSERT_TRUE(decided());
    expectReason(texts().cornerText("OpenGL", lang), Reason::OutOff, "Direct-X", "corner");

    // A foul by the named side.
    startAfresh("OpenGL");
    setGoing(match().mcCentravanti, Ogre::Vector3(10, 0, -6), Ogre::Vector3(0, 0, 1), 1.0f);
    ASSERT_TRUE(decided());
    expectReason(texts().foulText("Direct-X", lang), Reason::FoulBy, "OpenGL", "foul");

    // After a goal the side that conceded kicks off.
    startAfresh("OpenGL");
    match().mfPortiere->setPosition(Ogre::Vector3(25, 50, 38));
    setGoing(match().mBall, Ogre::Vector3(0, 1600, 40), Ogre::Vector3(0, 0, 1), 2.0f);
    ASSERT_TRUE(decided());
    expectReason(texts().turnSwitchText("Direct-X", lang), Reason::GoalConceded, "Direct-X",
                 "goal");
    expectTurn("Direct-X", shotsLeft(3));
}

INSTANTIATE_TEST_SUITE_P(Languages, RefereeReasonTest, ::testing::Values("ENG", "ITA"));
