/*
 * Puts one body at a chosen spot, steps it once in the shot phase and reads what the referee made
 * of it: the out flags, the out position, the goal state, the scores, and the body's new position
 * and direction. SetUp points the application at this fixture's own referee and rendering and sets
 * the global phase; TearDown hands the saved pointers and phase back. Each table case reassigns a
 * fresh referee before its step, so no flag carries over from the case before. stepAt owns the
 * body, so each call ends the life of the previous one.
 */
#include "app/Application.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "motion/MovingBody.h"
#include "rules/Referee.h"
#include "tests/support/HeadlessOgre.h"

#include <Ogre.h>

#include <memory>

namespace
{
// One step of a body standing still at a spot: the tests of the lines and
// of the goal frame see exactly that spot.
class BallLinesTest : public HeadlessOgreTest
{
protected:
    void SetUp() override
    {
        HeadlessOgreTest::SetUp();
        // The previous pointers and phase are saved before being replaced, so that TearDown can
        // restore them once this fixture's referee and rendering go away with it.
        savedReferee = app.mReferee;
        savedRendering = app.mRendering;
        savedPhase = gamePhase;
        app.mReferee = &referee;
        app.mRendering = &rendering;
        gamePhase = GamePhase::kShot;
        timeStep = 1.0;
    }
    void TearDown() override
    {
        app.mReferee = savedReferee;
        app.mRendering = savedRendering;
        gamePhase = savedPhase;
    }

    // Hangs a new node under the root at the spot, builds a body of the given kind and direction
    // on it and steps it once against the shown match; a returned pointer is only good until the
    // next call.
    MovingBody* stepAt(const std::string& kind, const Ogre::Vector3& at,
                       const Ogre::Vector3& direction)
    {
        Ogre::SceneNode* node = sceneMgr->getRootSceneNode()->createChildSceneNode();
        node->setPosition(at);
        // reset destroys any body from an earlier call, so only one body exists at a time.
        body.reset(new MovingBody(node, direction, 0, kind, kind, "", "", ""));
        // Only a ball is registered as the rendering's ball; the figures and goalkeepers of the
        // post test are stepped without it.
        if (kind == "pallone")
            rendering.mBall = body.get();
        body->step(Match::shown());
        return body.get();
    }

    Referee* savedReferee = nullptr;
    Rendering* savedRendering = nullptr;
    // Overwritten in SetUp before any test reads it.
    int savedPhase = 1;
    // Both are built from the shown match when the fixture is made, before SetUp runs.
    Referee referee{Match::shown()};
    Rendering rendering{Match::shown()};
    std::unique_ptr<MovingBody> body;
};
} // namespace

// The table places the side lines at x = ±42 and the goal lines at z = ±45: (41.9, 44.9) is
// inside, x = 42 is out over a side line, z = 45 or 46 is out over a goal line. In every case the
// goal state and both scores stay 0.
TEST_F(BallLinesTest, TheBallOverTheLines)
{
    struct Case
    {
        const char* what;
        Ogre::Vector3 at;
        bool sideOut, goalLineOut;
        float directionX;
    };
    const Case cases[] = {
        {"on the side line", {42, 1600, 0}, true, false, 1},
        {"on the other side line", {-42, 1600, 10}, true, false, 1},
        {"inside", {41.9f, 1600, 44.9f}, false, false, 1},
        {"on the goal line in the mouth", {0, 1600, 45}, false, true, 1},
        {"on the other goal line", {0, 1600, -45}, false, true, 1},
        {"beside the goal", {20, 1600, 46}, false, true, 1},
        {"at the post's x beyond the line", {7.75f, 1600, 46}, false, true, -1},
        {"in the other side netting", {-7.75f, 1600, -46}, false, true, -1},
    };
    for (const Case& c : cases)
    {
        // A fresh referee per case, so the flags and out position of the previous case cannot pass
        // as this one's.
        referee = Referee(Match::shown());
        MovingBody* ball = stepAt("pallone", c.at, Ogre::Vector3(1, 0, 0));
        EXPECT_EQ(referee.mSideOut, c.sideOut) << c.what;
        EXPECT_EQ(referee.mGoalLineOut, c.goalLineOut) << c.what;
        EXPECT_EQ(referee.getGoalState(), 0) << c.what;
        EXPECT_EQ(referee.mScoreOpenGL + referee.mScoreDirectX, 0) << c.what;
        // The ball starts with x direction 1; only the two cases at the post's x (±7.75) beyond
        // the line expect it turned to -1.
        EXPECT_EQ(ball->getDirection().x, c.directionX) << c.what;
        if (c.sideOut || c.goalLineOut)
        {
            // The out position is checked only when something is out, and must be the very spot
            // where the ball stood.
            EXPECT_EQ(referee.mOutPosition, c.at) << c.what;
        }
    }
}

// With a goal state of 2 already set, the ball beyond the goal line at the mouth (z = 46) neither
// goes out nor scores.
TEST_F(BallLinesTest, NoGoalAndNoGoalLineOutWhileAGoalIsBeingCounted)
{
    referee.setGoalState(2);
    stepAt("pallone", Ogre::Vector3(0, 1600, 46), Ogre::Vector3(0, 0, 1));
    EXPECT_FALSE(referee.mGoalLineOut);
    EXPECT_EQ(referee.mScoreOpenGL, 0);
}

// The referee is not renewed between the two steps, so the expectations cover both spots: beyond
// the goal line at the mouth, and at x = 43 beyond a side line.
TEST_F(BallLinesTest, ADefensiveMoveScoresNothingAndPutsNothingOut)
{
    gamePhase = GamePhase::kDefensiveMove;
    for (const Ogre::Vector3& at : {Ogre::Vector3(0, 1600, 46), Ogre::Vector3(43, 1600, 0)})
        stepAt("pallone", at, Ogre::Vector3(0, 0, 1));
    EXPECT_EQ(referee.getGoalState(), 0);
    EXPECT_FALSE(referee.mSideOut);
    EXPECT_FALSE(referee.mGoalLineOut);
}

// Each body is put back at z = ±40, keeping its x and y, and its direction becomes the unit vector
// towards the post centre at (±6.75, ±42). From (-6, -43) that is (-0.75, 1), of length 1.25,
// giving (-0.6, 0.8). From (-5.5, 44) it is (-1.25, -2), giving about (-0.53, -0.848). On a post's
// centre the vector is zero.
TEST_F(BallLinesTest, ThePostsTurnEveryBodyBackIntoTheField)
{
    struct Case
    {
        const char* kind;
        Ogre::Vector3 at;
        Ogre::Vector3 position, direction;
    };
    const Case cases[] = {
        // On a post's centre the line to it has no direction.
        {"omino", {6.75f, 0, 42}, {6.75f, 0, 40}, {0, 0, 0}},
        {"portiere", {-6.75f, 0, -42}, {-6.75f, 0, -40}, {0, 0, 0}},
        // Between the post line and the goal line: back towards the post.
        {"omino", {-6, 0, -43}, {-6, 0, -40}, {-0.6f, 0, 0.8f}},
        {"pallone", {7.5f, 1600, 43.5f}, {7.5f, 1600, 40}, {-0.447213590f, 0, -0.894427180f}},
        {"omino", {-5.5f, 0, 44}, {-5.5f, 0, 40}, {-0.529999971f, 0, -0.847999990f}},
    };
    for (const Case& c : cases)
    {
        referee = Referee(Match::shown());
        // The starting direction (0.3, 0, 0.4) is replaced in every case, so none of the expected
        // directions comes from it.
        MovingBody* b = stepAt(c.kind, c.at, Ogre::Vector3(0.3f, 0, 0.4f));
        EXPECT_EQ(b->getPosition(), c.position) << c.kind << " at " << c.at;
        // A small tolerance, since the expected directions are rounded results of a normalisation.
        EXPECT_TRUE(b->getDirection().positionEquals(c.direction, 1e-5f))
            << c.kind << " at " << c.at << ": " << b->getDirection();
    }
}
