// The shot guide in the real window, in both languages: a flick to the
// ball, one into an opponent's figure (the foul in red), a goal and an out
// foreseen at Full, and the three levels of the option on one aim. What
// the guide shows is the flick that follows: each flick then runs and ends
// where the guide said. A whole match is the same with the guide at Full
// as with it off.

#include "app/Application.h"
#include "app/MatchView.h"
#include "app/Options.h"
#include "hud/ShotGuideView.h"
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
#include "motion/MovingBody.h"
#include "platform/KeyCodes.h"
#include "rules/Referee.h"
#include "tests/support/RecordedMatches.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/WindowedGame.h"

#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>

namespace
{
using FirstTouch = ShotPrediction::FirstTouch;
using Level = Options::ShotGuide;

// The marker runs until the guide shows a flick at least this strong.
constexpr int kStrongFlick = 90;

float headingOf(const Ogre::Vector3& v)
{
    return Ogre::Math::ATan2(v.x, v.z).valueDegrees();
}

struct Word
{
    const char* english;
    const char* italian;
};

// Where the bodies stand for one case (pitch-local), and the aim.
struct Case
{
    const char* name;
    Level level;
    Ogre::Vector3 shooterAt;
    Ogre::Vector3 ballAt;
    // An opponent's figure put in the way, when there is one.
    bool opponentInTheWay;
    Ogre::Vector3 opponentAt;
    float heading;
    FirstTouch touch;
    Word touchWord;
    Word endWord;
};

const Case kCases[] = {
    {"to-the-ball", Level::kGuide, {0, 0, -20}, {0.7f, 0, -14}, false, {}, 1.5f,
     FirstTouch::kBall, {"", ""}, {"", ""}},
    {"foul", Level::kGuide, {0, 0, -20}, {-15, 0, -14}, true, {0.5f, 0, -14}, 1.5f,
     FirstTouch::kOpponent, {"FOUL", "FALLO"}, {"", ""}},
    {"goal", Level::kFull, {0, 0, 33}, {0, 0, 37}, false, {}, 0.0f, FirstTouch::kBall,
     {"", ""}, {"GOAL!", "GOL!"}},
    {"out", Level::kFull, {34, 0, 0}, {38, 0, 0}, false, {}, 90.0f, FirstTouch::kBall,
     {"", ""}, {"OUT", "FUORI"}},
};

class ShotGuideTest : public WindowedGameTest, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        WindowedGameTest::SetUp();
        enterMatch(language());
    }
    void TearDown() override
    {
        app.mOptions.shotGuide = Level::kGuide;
        WindowedGameTest::TearDown();
    }
    std::string language() const { return GetParam(); }
    std::string wordOf(const Word& w) const { return language() == "ENG" ? w.english : w.italian; }
    Rendering& match() { return *app.mRendering; }
    ShotGuideView& guide() { return app.mMatchView->shotGuide(); }

    // OpenGL's stopper aims from the case's place along its heading, with
    // the ball and the bodies in the way placed, the goalkeeper out of the
    // way.
    void aimFor(const Case& c)
    {
        AimingRig::takeDown(Match::shown());
        Questions::hideButtons();
        match().resetFormation();
        app.mReferee->resetForKickOff();
        if (app.mReferee->getAttackingTeam() != "OpenGL")
            app.mReferee->swapTurn();
        app.mSelection->select(nullptr);
        gamePhase = GamePhase::kChooseFigure;
        app.mOptions.shotGuide = c.level;
        place(match().mcStopper, c.shooterAt);
        place(match().mBall, c.ballAt);
        place(match().mfPortiere, Ogre::Vector3(-9, 50, 43));
        if (c.opponentInTheWay)
            place(match().mfCentravanti, c.opponentAt);
        ASSERT_TRUE(renderFrames(1));
        clickAt(screenPointOf(match().mcStopper));
        ASSERT_TRUE(renderUntilPhase(GamePhase::kAim)) << "phase " << gamePhase;
        const float left = c.heading - headingOf(AimingRig::facing(Match::shown()));
        input.mouseMove(0.5f, 0.5f, left / Mouse::kTurnPerWidth, 0.0f);
        ASSERT_TRUE(renderFrames(2));
        ASSERT_NEAR(headingOf(AimingRig::facing(Match::shown())), c.heading, 0.05f);
    }
    void place(MovingBody* body, const Ogre::Vector3& at)
    {
        body->setPosition(at);
        body->restoreOrCommit(false);
    }
    std::string captionOf(const char* element) const
    {
        Ogre::OverlayElement* e = Ogre::OverlayManager::getSingleton().getOverlayElement(
            std::string(ShotGuideView::kOverlayName) + element);
        return e->isVisible() ? e->getCaption() : "";
    }

    // The flick the guide shows, at the power it shows (the middle one
    // before the marker runs): it ends where the guide said.
    void flickAsShown(const ShotPrediction& shown)
    {
        gamePhase = GamePhase::kPower;
        Keyboard::launch(match().mcStopper, AimingRig::facing(Match::shown()), 50);
        ASSERT_TRUE(renderUntilShotEnds());
        const Ogre::Vector3 figure = match().mcStopper->getPosition();
        const Ogre::Vector3 ball = match().mBall->getPosition();
        EXPECT_EQ(figure, shown.judged.figure);
        EXPECT_EQ(ball, shown.judged.ball);
    }
};
} // namespace

TEST_P(ShotGuideTest, ShowsWhereTheFigureAndTheBallGoAndWhatTheyTouch)
{
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        aimFor(c);
        ASSERT_TRUE(guide().isShown());
        EXPECT_FALSE(AimLine::isShown()) << "the guide takes the aim line's place";
        const ShotPrediction shown = *guide().shownPrediction();
        EXPECT_EQ(shown.firstTouch, c.touch);
        EXPECT_EQ(captionOf("/Tocco"), wordOf(c.touchWord));
        EXPECT_EQ(captionOf("/Esito"), wordOf(c.endWord));
        saveScreenshot("guide-" + std::string(c.name) + "-" + language());
        flickAsShown(shown);
        saveScreenshot("guide-" + std::string(c.name) + "-after-" + language());
    }
}

// One aim to the ball at each level, with the marker run up to a strong
// flick: Full draws the ball's whole way, Guide its first stretch, Off
// leaves the aim line alone.
TEST_P(ShotGuideTest, EachLevelOfTheOption)
{
    struct Step
    {
        const char* name;
        Level level;
    };
    const Step steps[] = {{"full", Level::kFull}, {"guide", Level::kGuide}, {"off", Level::kOff}};
    Case c = kCases[0];
    c.shooterAt = Ogre::Vector3(0, 0, 11);
    c.ballAt = Ogre::Vector3(0, 0, 17);
    c.heading = 0.0f;
    float drawnLength[2] = {0, 0};
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(steps[i].name);
        c.level = steps[i].level;
        aimFor(c);
        input.tap(KeyCodes::kSpace, ' ');
        const bool on = steps[i].level != Level::kOff;
        if (on)
            ASSERT_TRUE(renderUntil([this] { return guide().power() >= kStrongFlick; }, 600, 16));
        else
            ASSERT_TRUE(renderFrames(30));
        EXPECT_EQ(guide().isShown(), on);
        EXPECT_EQ(AimLine::isShown(), !on);
        const std::vector<Ogre::Vector3>& ballWay = guide().ballWayShown();
        if (on && ballWay.size() >= 2)
            drawnLength[i] = ballWay.front().distance(ballWay.back());
        saveScreenshot("guide-level-" + std::string(steps[i].name) + "-" + language());
    }
    std::printf("the ball's way drawn %.1f long at Full, %.1f at Guide\n", drawnLength[0],
                drawnLength[1]);
    EXPECT_GT(drawnLength[0], drawnLength[1]) << "Full draws the ball's whole way";
}

INSTANTIATE_TEST_SUITE_P(Languages, ShotGuideTest, ::testing::Values("ENG", "ITA"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

namespace
{
// What a whole match came to: its ticks, score, shots, and a hash of every
// body's place each time a shot came to rest.
struct PlayedMatch
{
    long long ticks = 0;
    int shots = 0;
    int scoreDirectX = 0;
    int scoreOpenGL = 0;
    std::uint64_t places = 0;
    // Ticks at whose end the shot guide stood on the pitch.
    long long guided = 0;

    bool operator==(const PlayedMatch& o) const
    {
        return ticks == o.ticks && shots == o.shots && scoreDirectX == o.scoreDirectX &&
               scoreOpenGL == o.scoreOpenGL && places == o.places;
    }
};

std::ostream& operator<<(std::ostream& out, const PlayedMatch& m)
{
    return out << m.ticks << " ticks, " << m.shots << " shots, " << m.scoreDirectX << ":"
               << m.scoreOpenGL << ", places " << m.places;
}

// A bound on a match to one goal.
constexpr int kFramesPerMatch = 6000;
constexpr unsigned kSeed = 5;
} // namespace

class ShotGuideWholeMatchTest : public WindowedGameTest
{
protected:
    PlayedMatch play(Level level)
    {
        app.mOptions.shotGuide = level;
        PlayedMatch m;
        bool moving = false;
        app.mRendering->mAfterTick = [this, &m, &moving] {
            ++m.ticks;
            m.guided += app.mMatchView->shotGuide().isShown();
            const bool nowMoving =
                gamePhase == GamePhase::kShot || gamePhase == GamePhase::kDefensiveMove;
            if (moving && !nowMoving)
                m.places = m.places * 1099511628211ull +
                           RecordedMatches::placesHash(app.mRendering->allBodies());
            moving = nowMoving;
        };
        ScriptedPlayer player(*this, kSeed);
        EXPECT_TRUE(player.playMatch(kFramesPerMatch)) << "phase " << gamePhase;
        app.mRendering->mAfterTick = nullptr;
        m.shots = player.shotsFired();
        m.scoreDirectX = app.mReferee->mScoreDirectX;
        m.scoreOpenGL = app.mReferee->mScoreOpenGL;
        return m;
    }
};

// The guide changes nothing of a match: the scripted player plays the
// same seed to one goal with the guide off, and again after the rematch
// (which starts as the first match did) with the guide at Full; the two
// matches are the same.
TEST_F(ShotGuideWholeMatchTest, AMatchWithTheGuideAtFullIsTheMatchWithItOff)
{
    enterMatch("ENG");
    app.mOptions.matchLength = 0;
    app.mReferee->mGoalsToWin = app.mOptions.goalsToWin();
    PlayedMatch played[2];
    const Level levels[2] = {Level::kOff, Level::kFull};
    for (int i = 0; i < 2; ++i)
    {
        played[i] = play(levels[i]);
        ASSERT_EQ(gamePhase, GamePhase::kCeremony) << "match " << i + 1;
        std::cout << "match " << i + 1 << ": " << played[i] << ", the guide shown "
                  << played[i].guided << " ticks\n";
        if (i == 0)
        {
            input.tap(KeyCodes::kReturn);
            ASSERT_TRUE(renderFrames(3));
        }
    }
    EXPECT_GT(played[0].shots, 0);
    EXPECT_EQ(played[0].guided, 0);
    EXPECT_GT(played[1].guided, 0) << "the guide was at work";
    EXPECT_EQ(played[1], played[0]);
    app.mOptions.shotGuide = Level::kGuide;
}
