// The copy of the match that the computer thinks on: what it predicts for
// a move is what the real match does when that move is played through the
// game's mouse and keyboard, and trying moves on it leaves the real match
// exactly as it was.

#include "ai/CandidateMoves.h"
#include "ai/ComputerHands.h"
#include "ai/MatchCopy.h"
#include "ai/SeededRandom.h"
#include "app/Application.h"
#include "input/Keyboard.h"
#include "input/Mouse.h"
#include "input/Questions.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/SelectedFigure.h"
#include "motion/MovingBody.h"
#include "platform/KeyCodes.h"
#include "rules/Referee.h"
#include "tests/support/HeadlessGame.h"

#include <CEGUI/EventArgs.h>
#include <Ogre.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// One tick is 17 ms of game time. Each wait is capped at 20000 ticks, which is 340 s of game time.
constexpr long long kMsPerTick = 17;
constexpr int kMostTicksPerStep = 20000;

// Everything compared before and after the copy is tried: each body's position and orientation in
// allBodies order, the phase, both scores, the attacking team, the selected body, the camera's
// direction, and whether a question is open. operator== uses exact equality, so any change at all
// counts.
struct Snapshot
{
    std::vector<Ogre::Vector3> places;
    std::vector<Ogre::Quaternion> turns;
    int phase = 0;
    int scoreOpenGL = 0;
    int scoreDirectX = 0;
    std::string attacking;
    MovingBody* selected = nullptr;
    Ogre::Vector3 facing;
    bool question = false;

    static Snapshot ofRealMatch()
    {
        Snapshot s;
        for (MovingBody* body : app.mRendering->allBodies())
        {
            s.places.push_back(body->getNode()->getPosition());
            s.turns.push_back(body->getNode()->getOrientation());
        }
        s.phase = gamePhase;
        s.scoreOpenGL = app.mReferee->mScoreOpenGL;
        s.scoreDirectX = app.mReferee->mScoreDirectX;
        s.attacking = app.mReferee->getAttackingTeam();
        s.selected = app.mSelection->getBody();
        // Updating the scene graph first makes the derived direction reflect the current node
        // transforms.
        app.mSceneMgr->getRootSceneNode()->_update(true, false);
        s.facing = app.mCameraPlayer->getDerivedDirection();
        s.question = Questions::isOpen();
        return s;
    }

    bool operator==(const Snapshot& o) const
    {
        return places == o.places && turns == o.turns && phase == o.phase &&
               scoreOpenGL == o.scoreOpenGL && scoreDirectX == o.scoreDirectX &&
               attacking == o.attacking && selected == o.selected && facing == o.facing &&
               question == o.question;
    }
};

// The camera's heading in degrees from atan2(x, z): facing +z gives 0 and facing +x gives 90.
float facingHeading()
{
    app.mSceneMgr->getRootSceneNode()->_update(true, false);
    const Ogre::Vector3 f = app.mCameraPlayer->getDerivedDirection();
    return Ogre::Math::ATan2(f.x, f.z).valueDegrees();
}

class MatchCopyTest : public ::testing::Test
{
protected:
    HeadlessGame game{"ENG"};
    ComputerHands hands;

    // With at most one tick per frame, each tick() call advances the match by a single step.
    void SetUp() override { app.mRendering->mTicker.setMaxTicksPerFrame(1); }

    void tick() { game.runFrame(kMsPerTick); }

    // Runs ticks until `done`, at most kMostTicksPerStep.
    template <typename Done>
    bool runUntil(Done done)
    {
        // The check comes before each tick, so a condition that already holds returns true without
        // ticking. If it never holds, the result is false after the cap.
        for (int i = 0; i < kMostTicksPerStep; ++i)
        {
            if (done())
                return true;
            tick();
        }
        return done();
    }

    // Plays `plan` in the real match as a player would.
    void play(const ShotPlan& plan)
    {
        // plan.body is an index into allBodies; at() throws if it is out of range.
        MovingBody* body = app.mRendering->allBodies().at(plan.body);
        // A figure is clicked only while one is being chosen; in the aim phase the planned figure
        // must already be selected. If the click opens the goalkeeper question, it is answered
        // with y.
        if (gamePhase == GamePhase::kChooseFigure)
        {
            Ogre::Vector2 at;
            ASSERT_TRUE(ComputerHands::pickPointOf(body, at)) << body->getName();
            hands.clickAt(at);

            if (gamePhase == GamePhase::kKeeperQuestion)
                hands.tapKey(KeyCodes::kY, 'y');
        }
        ASSERT_TRUE(runUntil([] { return gamePhase == GamePhase::kAim; }));
        ASSERT_EQ(app.mSelection->getBody(), body)
            << "selected " << app.mSelection->getBody()->getName() << ", planned "
            << body->getName();
        // Up to eight corrections, until within 1e-3 degrees. The difference is wrapped into
        // [-180, 180], so a plan of 170 while facing -170 gives 340, which becomes -20. Degrees
        // are converted to mouse motion through kTurnPerWidth.
        for (int turn = 0; turn < 8 && std::fabs(plan.heading - facingHeading()) > 1e-3f; ++turn)
        {
            float left = plan.heading - facingHeading();
            left = left > 180 ? left - 360 : left < -180 ? left + 360 : left;
            hands.moveMouse(Ogre::Vector2(left / Mouse::kTurnPerWidth, 0));
        }
        // The first space starts the power marker. The wait stops once the marker's position reads
        // as the planned power, with the away side mirrored, and the second space shoots.
        hands.tapKey(KeyCodes::kSpace, ' ');
        ASSERT_TRUE(runUntil([&plan] {
            Ogre::SceneNode* marker = app.mRendering->mPowerMarkerNode;
            return marker && Keyboard::powerFromMarker(marker->getPosition().x,
                                                       app.mSelection->isAway()) == plan.power;
        }));
        hands.tapKey(KeyCodes::kSpace, ' ');
        // Waits until both the shot and any goal pause are over.
        ASSERT_TRUE(runUntil([] {
            return gamePhase != GamePhase::kShot && gamePhase != GamePhase::kGoalPause;
        }));
    }
};
} // namespace

// One copy serves all twelve shots. Each shot waits for the choose or aim phase, dismisses an open
// question with NO, and picks a plan. It predicts the plan on the copy, checks the real match is
// untouched, then plays the plan for real and compares goals, the next attacker and the ball's
// position.
TEST_F(MatchCopyTest, WhatTheCopyPredictsIsWhatTheMatchDoes)
{
    // The fixed seed makes the candidate moves the same on every run.
    SeededRandom random(7);
    MatchCopy copy{Match::shown()};
    // Shot after shot, whoever attacks: picked figures, restarts with the
    // ball, goalkeepers that shoot.
    for (int shot = 0; shot < 12; ++shot)
    {
        SCOPED_TRACE("shot " + std::to_string(shot));
        ASSERT_TRUE(runUntil([] {
            return gamePhase == GamePhase::kChooseFigure || gamePhase == GamePhase::kAim;
        }));
        if (Questions::isOpen())
            app.mMouse->noClicked(CEGUI::EventArgs());
        const std::string side = app.mReferee->getAttackingTeam();
        const std::vector<MovingBody*> bodies = app.mRendering->allBodies();
        // While aiming, only the already-selected figure's index is allowed; otherwise -1 leaves
        // the choice open.
        const int only = gamePhase == GamePhase::kAim
                             ? int(std::find(bodies.begin(), bodies.end(),
                                             app.mSelection->getBody()) -
                                   bodies.begin())
                             : -1;
        const std::vector<ShotPlan> plans = CandidateMoves::shots(side, 8, random, only);

        ASSERT_FALSE(plans.empty());
        // shot % plans.size() cycles through the candidates, so different shots try different
        // plans.
        const ShotPlan plan = plans[shot % plans.size()];

        const Snapshot before = Snapshot::ofRealMatch();
        const ShotOutcome predicted = copy.tryMove(plan, side);
        ASSERT_TRUE(Snapshot::ofRealMatch() == before) << "the copy touched the real match";

        const int forBefore = side == "OpenGL" ? app.mReferee->mScoreOpenGL
                                               : app.mReferee->mScoreDirectX;
        play(plan);
        // A failed ASSERT inside play leaves only play; this check ends the test too.
        if (HasFatalFailure())
            return;
        const int forAfter = side == "OpenGL" ? app.mReferee->mScoreOpenGL
                                              : app.mReferee->mScoreDirectX;
        EXPECT_EQ(predicted.goalFor, forAfter > forBefore);
        // After a goal either way, the next attacker and the ball's position are not compared.
        if (predicted.goalFor || predicted.goalAgainst)
            continue;
        EXPECT_EQ(predicted.ourMoveNext, app.mReferee->getAttackingTeam() == side);
        const Ogre::Vector3 ball = app.mRendering->mBall->getPosition();
        EXPECT_LT(predicted.ball.distance(ball), 1e-3f)
            << "predicted " << predicted.ball << ", played " << ball;
    }
}
