#include "app/Application.h"
#include "input/Questions.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/Roster.h"
#include "match/Seats.h"
#include "match/SelectedFigure.h"
#include "match/SideController.h"
#include "motion/MotionDriver.h"
#include "motion/MovingBody.h"
#include "motion/SynchronizedMovement.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"
#include "tests/support/HeadlessMatch.h"
#include "tests/support/ManualClock.h"

#include <Ogre.h>

#include <cmath>
#include <string>

namespace
{
// The whole match's bodies on plain nodes, and the end of a shot as the
// motion driver runs it; no display, no sound.
class RefereeDecisionTest : public HeadlessMatchTest
{
protected:
    void SetUp() override
    {
        HeadlessMatchTest::SetUp();
        clock.install();
        app.mLanguage = "ENG";
        placeKickOff();
    }
    void TearDown() override
    {
        clock.uninstall();
        HeadlessMatchTest::TearDown();
    }

    // The shot (or the defensive move) is over: nothing moves any more.
    void endMotion(int phase = GamePhase::kShot)
    {
        gamePhase = phase;
        motion.update();
    }

    MovingBody* ball() { return rendering.mBall; }

    ManualClock clock;
};
} // namespace

TEST_F(RefereeDecisionTest, WhoPlaysNext)
{
    struct Case
    {
        const char* what;
        const char* firstTouch;
        const char* lastTouch;
        int keepCount;
        const char* attackingAfter;
        int keepCountAfter;
        int phaseAfter;
        // The defenders are asked whether they move: without a display
        // there are no buttons, but the question is open all the same.
        bool questionAfter;
        // Why, and the shots the side that plays next has left.
        RuleMessages::Reason reason;
        const char* reasonTeam;
        int shotsLeftAfter;
    };
    using Reason = RuleMessages::Reason;
    const Case cases[] = {
        {"no touch", "", "", 0, "Direct-X", 0, GamePhase::kCameraToSide, false, Reason::NoTouch,
         "", 3},
        {"a defender touched last", "OpenGL", "Direct-X", 0, "Direct-X", 0,
         GamePhase::kCameraToSide, false, Reason::OpponentsLast, "Direct-X", 3},
        {"the attackers touched: first kept shot", "OpenGL", "OpenGL", 0, "OpenGL", 1,
         GamePhase::kChooseFigure, true, Reason::None, "", 2},
        {"second kept shot", "OpenGL", "OpenGL", 1, "OpenGL", 2, GamePhase::kChooseFigure, true,
         Reason::None, "", 1},
        {"the third shot in a row passes the turn", "OpenGL", "OpenGL", 2, "Direct-X", 0,
         GamePhase::kCameraToSide, false, Reason::ThirdShot, "OpenGL", 3},
    };
    for (const Case& c : cases)
    {
        Questions::hideButtons();
        referee = Referee(Match::shown());
        referee.mFirstTouch = c.firstTouch;
        referee.mLastTouch = c.lastTouch;
        referee.mKeepCount = c.keepCount;
        endMotion();
        EXPECT_EQ(referee.getAttackingTeam(), c.attackingAfter) << c.what;
        EXPECT_EQ(referee.mKeepCount, c.keepCountAfter) << c.what;
        EXPECT_EQ(gamePhase, c.phaseAfter) << c.what;
        EXPECT_EQ(Questions::isOpen(), c.questionAfter) << c.what;
        EXPECT_EQ(referee.mFirstTouch, "") << c.what;
        EXPECT_EQ(referee.mLastTouch, "") << c.what;
        EXPECT_FALSE(referee.mEventWhistled) << c.what;
        EXPECT_EQ(referee.mReason, c.reason) << c.what;
        EXPECT_EQ(referee.mReasonTeam, c.reasonTeam) << c.what;
        EXPECT_EQ(referee.shotsLeft(), c.shotsLeftAfter) << c.what;
    }
}

TEST_F(RefereeDecisionTest, AFoulPutsTheMovedBodiesBackAndPassesTheTurn)
{
    MovingBody* striker = rendering.mcCentravanti;
    MovingBody* struck = rendering.mfCentravanti;
    const Ogre::Vector3 strikerFrom = striker->getPosition();
    const Ogre::Vector3 struckFrom = struck->getPosition();
    striker->setPosition(Ogre::Vector3(11, 0, 2));
    struck->setPosition(Ogre::Vector3(12, 0, 9));
    motion.mMoved = {struck, striker};
    referee.mFoul = true;
    endMotion();
    EXPECT_EQ(striker->getPosition(), strikerFrom);
    EXPECT_EQ(striker->getNode()->getPosition(), strikerFrom);
    EXPECT_EQ(struck->getPosition(), struckFrom);
    EXPECT_EQ(referee.getAttackingTeam(), "Direct-X");
    EXPECT_FALSE(referee.isFoul());
    // The free kick starts with the ball selected, and the whistle is spent.
    EXPECT_EQ(selection.getBody(), ball());
    EXPECT_FALSE(referee.mEventWhistled);
    EXPECT_TRUE(motion.mMoved.empty());
}

TEST_F(RefereeDecisionTest, WhereTheBallIsPlacedAfterAnOut)
{
    const float y = 1600;
    struct Case
    {
        const char* what;
        bool sideOut;
        Ogre::Vector3 out;
        const char* lastTouch;
        const char* attacking;
        Ogre::Vector3 placed;
    };
    const Case cases[] = {
        {"throw-in on the right", true, {43, y, 10}, "OpenGL", "OpenGL", {41.8f, y, 10}},
        {"throw-in on the left", true, {-42.5f, y, -20}, "OpenGL", "OpenGL", {-41.8f, y, -20}},
        {"no throw-in beyond the goal line's extension", true, {43, y, 44.5f}, "OpenGL",
         "OpenGL", Roster::kBallSpot},
        {"corner at the Direct-X end", false, {20, y, 46}, "Direct-X", "OpenGL",
         {41.8f, y, 44.8f}},
        {"goal kick at the Direct-X end", false, {-20, y, 46}, "OpenGL", "OpenGL",
         {-9.8f, y, 37.8f}},
        {"no touch: Direct-X attacking gives a corner there", false, {-3, y, 45}, "",
         "Direct-X", {-41.8f, y, 44.8f}},
        {"no touch: OpenGL attacking gives a goal kick there", false, {3, y, 45}, "", "OpenGL",
         {9.8f, y, 37.8f}},
        {"corner at the OpenGL end", false, {-20, y, -46}, "OpenGL", "Direct-X",
         {-41.8f, y, -44.8f}},
        {"goal kick at the OpenGL end", false, {20, y, -46}, "Direct-X", "Direct-X",
         {9.8f, y, -37.8f}},
        {"no touch: OpenGL attacking gives a corner there", false, {20, y, -45}, "", "OpenGL",
         {41.8f, y, -44.8f}},
    };
    for (const Case& c : cases)
    {
        referee = Referee(Match::shown());
        ball()->setPosition(Roster::kBallSpot);
        if (std::string(c.attacking) == "Direct-X")
            referee.swapTurn();
        referee.mLastTouch = c.lastTouch;
        referee.mOutPosition = c.out;
        if (c.sideOut)
        {
            referee.mSideOut = true;
            referee.placeThrowIn();
        }
        else
        {
            referee.mGoalLineOut = true;
            referee.placeGoalLineRestart();
        }
        EXPECT_EQ(ball()->getPosition(), c.placed) << c.what;
        EXPECT_EQ(ball()->getNode()->getPosition(), c.placed) << c.what;
        // An out beyond the extension stays recorded; a placement uses it up.
        const bool placed = c.placed != Roster::kBallSpot;
        // The restart spot is where a foul would put the ball back.
        if (placed)
        {
            EXPECT_EQ(ball()->mStartPosition, c.placed) << c.what;
        }
        EXPECT_EQ(referee.mOutPosition, placed ? Ogre::Vector3::ZERO : c.out) << c.what;
    }
}

TEST_F(RefereeDecisionTest, AnOutBySideDecidesWhoTakesTheRestart)
{
    struct Case
    {
        const char* what;
        bool sideOut;
        const char* lastTouch;
        const char* attackingAfter;
    };
    const Case cases[] = {
        {"the attackers put it over the side line", true, "OpenGL", "Direct-X"},
        {"the defenders put it over the side line", true, "Direct-X", "OpenGL"},
        {"the attackers put it over the goal line", false, "OpenGL", "Direct-X"},
        {"the defenders put it over the goal line", false, "Direct-X", "OpenGL"},
    };
    for (const Case& c : cases)
    {
        referee = Referee(Match::shown());
        selection.select(rendering.mcLibero);
        referee.mKeepCount = 2;
        referee.mFirstTouch = "OpenGL";
        referee.mLastTouch = c.lastTouch;
        referee.mSideOut = c.sideOut;
        referee.mGoalLineOut = !c.sideOut;
        referee.mOutPosition = c.sideOut ? Ogre::Vector3(43, 1600, 10) : Ogre::Vector3(20, 1600, 46);
        endMotion();
        EXPECT_EQ(referee.getAttackingTeam(), c.attackingAfter) << c.what;
        EXPECT_EQ(referee.mKeepCount, 0) << c.what;
        EXPECT_EQ(gamePhase, GamePhase::kCameraToSide) << c.what;
        // Whoever takes it, the restart begins with the ball selected and
        // the whistle spent.
        EXPECT_EQ(selection.getBody(), ball()) << c.what;
        EXPECT_FALSE(referee.mEventWhistled) << c.what;
        EXPECT_FALSE(referee.mSideOut || referee.mGoalLineOut) << c.what;
        if (std::string(c.attackingAfter) == "OpenGL")
        {
            EXPECT_EQ(referee.mFirstTouch, "") << c.what;
            EXPECT_EQ(referee.mLastTouch, "") << c.what;
        }
        else
        {
            // The ball the new attackers restart with counts as theirs.
            EXPECT_EQ(referee.mFirstTouch, "Direct-X") << c.what;
            EXPECT_EQ(referee.mLastTouch, "Direct-X") << c.what;
        }
    }
}

// After the defenders' out the attackers restart with the ball; a restart
// that goes straight out again is the restarting side's own out, so the
// turn passes instead of coming back to the same side for ever.
TEST_F(RefereeDecisionTest, ARestartThatGoesStraightOutPassesTheTurn)
{
    struct Case
    {
        const char* what;
        bool sideOut;
        Ogre::Vector3 out;
    };
    const Case cases[] = {
        {"over the side line", true, {43, 1600, 10}},
        {"over the goal line", false, {20, 1600, 46}},
    };
    for (const Case& c : cases)
    {
        referee = Referee(Match::shown());
        auto goesOut = [&] {
            referee.mSideOut = c.sideOut;
            referee.mGoalLineOut = !c.sideOut;
            referee.mOutPosition = c.out;
            endMotion();
        };
        referee.mFirstTouch = "OpenGL";
        referee.mLastTouch = "Direct-X";
        goesOut();
        ASSERT_EQ(referee.getAttackingTeam(), "OpenGL") << c.what;
        ASSERT_EQ(selection.getBody(), ball()) << c.what;

        // The restart's flick, as Space fires it, and out it goes.
        referee.noteRestartTouch();
        goesOut();
        EXPECT_EQ(referee.getAttackingTeam(), "Direct-X") << c.what;
        EXPECT_EQ(selection.getBody(), ball()) << c.what << ": Direct-X restarts";
    }
}

// A goalkeeper's shot lasts one shot: when it is over, whatever ended it,
// both goalkeepers parry again.
TEST_F(RefereeDecisionTest, GoalkeepersParryAgainOnceAShotIsOver)
{
    for (int phase : {GamePhase::kShot, GamePhase::kDefensiveMove})
    {
        referee = Referee(Match::shown());
        keeperDefends = false;
        defensiveMove = phase == GamePhase::kDefensiveMove;
        endMotion(phase);
        EXPECT_TRUE(keeperDefends) << "phase " << phase;
    }
}

TEST_F(RefereeDecisionTest, AGoalDecidesOverAFoulAndTheOtherSideKicksOff)
{
    MovingBody* striker = rendering.mcPunta;
    const Ogre::Vector3 from = striker->getPosition();
    striker->setPosition(Ogre::Vector3(1, 0, 30));
    motion.mMoved = {striker};
    referee.mFoul = true;
    referee.mSideOut = true;
    referee.setGoalState(2);
    referee.mScoreOpenGL = 1;
    referee.mConcededBy = "Direct-X";
    const Ogre::Vector3 ballInTheNet(2, 0, 46);
    ball()->setPosition(ballInTheNet);
    endMotion();
    // Put back first; the scene then stays as the goal left it for the
    // pause, on ticks, without sleeping.
    EXPECT_EQ(striker->mStartPosition, from);
    EXPECT_EQ(striker->getPosition(), from);
    for (int tick = 1; tick < Referee::kGoalPauseTicks; ++tick)
        motion.update();
    EXPECT_EQ(gamePhase, GamePhase::kGoalPause);
    EXPECT_EQ(ball()->getPosition(), ballInTheNet);
    EXPECT_EQ(referee.getAttackingTeam(), "OpenGL");

    // The last tick of the pause: the whole formation for the kick-off,
    // which is every body's start place from now on.
    motion.update();
    EXPECT_EQ(striker->getPosition(), Ogre::Vector3(-10, 0, -6));
    EXPECT_EQ(rendering.mcPortiere->getPosition(), Ogre::Vector3(0, 20, -43));
    EXPECT_EQ(ball()->getPosition(), Roster::kBallSpot);
    for (MovingBody* b : rendering.allBodies())
        EXPECT_EQ(b->mStartPosition, b->getPosition()) << b->getName();
    EXPECT_EQ(referee.getAttackingTeam(), "Direct-X");
    EXPECT_EQ(referee.getGoalState(), 0);
    EXPECT_FALSE(referee.isFoul() || referee.mSideOut || referee.mEventWhistled);
    EXPECT_EQ(gamePhase, GamePhase::kCameraToSide);
    EXPECT_EQ(clock.sleptMs(), 0);
    EXPECT_FALSE(matchOver);
    EXPECT_EQ(referee.mReason, RuleMessages::Reason::GoalConceded);
    EXPECT_EQ(referee.mReasonTeam, "Direct-X");
}

TEST_F(RefereeDecisionTest, TheEndOfADefensiveMove)
{
    for (bool contact : {true, false})
    {
        referee = Referee(Match::shown());
        referee.swapTurn(); // the defenders move
        defensiveMove = true;
        MovingBody* moved = rendering.mfLibero;
        const Ogre::Vector3 from = moved->mStartPosition;
        moved->setPosition(Ogre::Vector3(-9, 0, 20));
        motion.mMoved = {moved};
        referee.setContact(contact);
        referee.mFirstTouch = referee.mLastTouch = "Direct-X";
        endMotion(GamePhase::kDefensiveMove);
        EXPECT_EQ(referee.getAttackingTeam(), "OpenGL") << contact;
        EXPECT_EQ(moved->getPosition(), contact ? from : Ogre::Vector3(-9, 0, 20)) << contact;
        EXPECT_EQ(moved->mStartPosition, moved->getPosition()) << contact;
        EXPECT_FALSE(referee.hasContact()) << contact;
        EXPECT_EQ(referee.mFirstTouch, "") << contact;
        EXPECT_FALSE(defensiveMove) << contact;
        EXPECT_EQ(gamePhase, GamePhase::kCameraToSide) << contact;
        // A touch in defence is the defenders' foul, and the box says so.
        EXPECT_EQ(referee.mReason, contact ? RuleMessages::Reason::DefenceFoulBy
                                           : RuleMessages::Reason::None)
            << contact;
        EXPECT_EQ(referee.mReasonTeam, contact ? "Direct-X" : "") << contact;
        moved->setPosition(from);
    }
}

// The ball over a goal line: at the end of the side that touched it last a
// corner, else a goal kick, announced as such in both languages with the
// reason under it.
TEST_F(RefereeDecisionTest, AGoalLineOutIsAnnouncedAsACornerOrAGoalKick)
{
    struct Case
    {
        const char* what;
        Ogre::Vector3 out;
        const char* lastTouch;
        bool corner;
        const char* attackingAfter;
    };
    const Case cases[] = {
        {"the defenders behind their own goal line: corner", {20, 1600, 46}, "Direct-X", true,
         "OpenGL"},
        {"the attackers behind the defenders' goal line: goal kick", {-20, 1600, 46}, "OpenGL",
         false, "Direct-X"},
        {"the attackers behind their own goal line: corner", {20, 1600, -46}, "OpenGL", true,
         "Direct-X"},
        {"the defenders behind the attackers' goal line: goal kick", {-20, 1600, -46},
         "Direct-X", false, "OpenGL"},
    };
    RuleMessages& texts = messages;
    for (const char* language : {"ENG", "ITA"})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.what) + " " + language);
            app.mLanguage = language;
            referee = Referee(Match::shown());
            referee.mFirstTouch = "OpenGL";
            referee.mLastTouch = c.lastTouch;
            referee.mGoalLineOut = true;
            referee.mOutPosition = c.out;
            endMotion();
            ASSERT_EQ(referee.getAttackingTeam(), c.attackingAfter);
            const std::string expected = c.corner
                                             ? texts.cornerText(c.attackingAfter, language)
                                             : texts.goalKickText(c.attackingAfter, language);
            EXPECT_EQ(referee.mAnnouncedText, expected);
            EXPECT_EQ(std::abs(ball()->getPosition().z), c.corner ? 44.8f : 37.8f);
            EXPECT_EQ(referee.mAnnouncedReason,
                      texts.reasonText(RuleMessages::Reason::OutOff, c.lastTouch, language));
        }
}

// A goal: the line under the cry names the side it counts for; when the
// side whose goal it is touched the ball last, it says it was an own goal.
// With no touch recorded the shooting side's shot went in.
TEST_F(RefereeDecisionTest, AGoalNamesTheScorersAndAnOwnGoalSaysSo)
{
    struct Case
    {
        const char* what;
        float goalZ; // Direct-X's goal at +z, OpenGL's at -z
        const char* attacking;
        const char* lastTouch;
        const char* scorers;
        const char* ownGoalBy;
        const char* english;
        const char* italian;
    };
    const Case cases[] = {
        {"OpenGL's shot into Direct-X's goal", 46, "OpenGL", "OpenGL", "OpenGL", "",
         "Goal for OpenGL", "Gol per OpenGL"},
        {"a Direct-X defender deflects it into its own goal", 46, "OpenGL", "Direct-X", "OpenGL",
         "Direct-X", "Goal for OpenGL: own goal by Direct-X",
         "Gol per OpenGL: autogol di Direct-X"},
        {"OpenGL puts it into its own goal", -46, "OpenGL", "OpenGL", "Direct-X", "OpenGL",
         "Goal for Direct-X: own goal by OpenGL", "Gol per Direct-X: autogol di OpenGL"},
        {"Direct-X's shot into OpenGL's goal", -46, "Direct-X", "Direct-X", "Direct-X", "",
         "Goal for Direct-X", "Gol per Direct-X"},
        {"no touch: the shooters' ball into the other goal", -46, "Direct-X", "", "Direct-X", "",
         "Goal for Direct-X", "Gol per Direct-X"},
        {"no touch: the shooters' ball into their own goal", 46, "Direct-X", "", "OpenGL",
         "Direct-X", "Goal for OpenGL: own goal by Direct-X",
         "Gol per OpenGL: autogol di Direct-X"},
    };
    gamePhase = GamePhase::kShot;
    timeStep = 1.0;
    for (const Case& c : cases)
        for (const char* language : {"ENG", "ITA"})
        {
            SCOPED_TRACE(std::string(c.what) + " " + language);
            app.mLanguage = language;
            referee = Referee(Match::shown());
            if (std::string(c.attacking) == "Direct-X")
                referee.swapTurn();
            referee.mLastTouch = c.lastTouch;
            ball()->setSpeed(0);
            ball()->setPosition(Ogre::Vector3(0, 1600, c.goalZ));
            ball()->step(Match::shown());
            ASSERT_EQ(referee.getGoalState(), 1);
            EXPECT_EQ(referee.goalScorers(), c.scorers);
            EXPECT_EQ(referee.ownGoalBy(), c.ownGoalBy);
            EXPECT_EQ(std::string(c.scorers) == "OpenGL" ? referee.mScoreOpenGL
                                                         : referee.mScoreDirectX,
                      1);
            EXPECT_EQ(referee.mAnnouncedText, RuleMessages::kGoalText);
            EXPECT_EQ(referee.mAnnouncedReason,
                      std::string(language) == "ENG" ? c.english : c.italian);
        }
}

namespace
{
// A side seated elsewhere that never answers: the question stays open.
struct SilentSide : SideController
{
    explicit SilentSide(bool remote) : remote(remote) {}
    void afterTick() override {}
    bool playsOnAnotherComputer() const override { return remote; }
    bool remote;
};
} // namespace

// The defensive question asked of a side the computer or the other
// computer plays: the line under it says that side is deciding; asked of
// the player here it has no such line. The goalkeeper question likewise,
// asked of the attacking side.
TEST_F(RefereeDecisionTest, AQuestionForASidePlayedElsewhereSaysWhoDecides)
{
    SilentSide computer(false);
    SilentSide otherComputer(true);
    struct Case
    {
        const char* what;
        SideController* defenders;
        const char* english;
        const char* italian;
    };
    const Case cases[] = {
        {"the player here", nullptr, "", ""},
        {"the computer", &computer, "The computer is deciding...", "Il computer sta decidendo..."},
        {"the other computer", &otherComputer, "Your friend is deciding...",
         "Il tuo amico sta decidendo..."},
    };
    Seats seats{Match::shown()};
    app.mSeats = &seats;
    for (const Case& c : cases)
        for (const char* language : {"ENG", "ITA"})
        {
            SCOPED_TRACE(std::string(c.what) + " " + language);
            app.mLanguage = language;
            const std::string expected = std::string(language) == "ENG" ? c.english : c.italian;
            seats.seat("OpenGL", nullptr);
            seats.seat("Direct-X", c.defenders);
            Questions::hideButtons();
            referee = Referee(Match::shown());
            referee.mFirstTouch = referee.mLastTouch = "OpenGL";
            endMotion();
            ASSERT_TRUE(Questions::isOpen());
            EXPECT_EQ(Questions::askedSide(), "Direct-X");
            EXPECT_EQ(referee.mAnnouncedText,
                      messages.defenceQuestionText("OpenGL", "Direct-X", language));
            // The line under it is the view's: who decides, as seen here.
            EXPECT_EQ(Questions::decidingLine(), expected);

            // The goalkeeper question is the attacking side's.
            Questions::hideButtons();
            seats.seat("Direct-X", nullptr);
            seats.seat("OpenGL", c.defenders);
            gamePhase = GamePhase::kKeeperQuestion;
            EXPECT_EQ(Questions::askedSide(), "OpenGL");
            EXPECT_EQ(Questions::decidingLine(), expected);
        }
    Questions::hideButtons();
    seats.seat("OpenGL", nullptr);
}
