/*
 * Checks the referee's bookkeeping for one shot in a headless Ogre scene: the starting turn and
 * scores, how the two kinds of out are recorded, when a contact counts as a foul, which touches
 * are kept, and what a kick-off reset clears. The fixture puts its own Rendering into the
 * application while each test runs. That Rendering holds a ball body on a scene node, so moving
 * the node moves the place the referee reads for an out. Each test builds fresh Referee objects,
 * so no referee state passes from one test to another.
 */
#include "app/Application.h"
#include "match/Match.h"
#include "match/Rendering.h"
#include "motion/MovingBody.h"
#include "rules/Referee.h"
#include "tests/support/HeadlessOgre.h"

#include <Ogre.h>

#include <memory>

namespace
{
// A referee with a ball on the pitch that the out marks can read.
class RefereeTest : public HeadlessOgreTest
{
protected:
    // The base SetUp runs first because the scene manager and application used below come from it.
    // The application's Rendering pointer is saved before it is replaced, so TearDown can put it
    // back.
    void SetUp() override
    {
        HeadlessOgreTest::SetUp();
        savedRendering = app.mRendering;
        ballNode = sceneMgr->getRootSceneNode()->createChildSceneNode("PalloneNode");
        ball.reset(new MovingBody(ballNode, Ogre::Vector3::ZERO, 0, "pallone", "pallone", "", "",
                                  "pallone"));
        rendering.mBall = ball.get();
        app.mRendering = &rendering;
    }
    // Restoring the saved pointer matters because rendering is a member of this fixture and is
    // destroyed with it. If the pointer were left in place, later tests would reach a destroyed
    // object through the application.
    void TearDown() override { app.mRendering = savedRendering; }

    Rendering* savedRendering = nullptr;
    Rendering rendering{Match::shown()};
    Ogre::SceneNode* ballNode = nullptr;
    std::unique_ptr<MovingBody> ball;
    Referee referee{Match::shown()};
};
}

TEST_F(RefereeTest, StartsWithOpenGLAttackingAndNothingRecorded)
{
    EXPECT_EQ(referee.getAttackingTeam(), "OpenGL");
    EXPECT_EQ(referee.getDefendingTeam(), "Direct-X");
    EXPECT_EQ(referee.mScoreDirectX, 0);
    EXPECT_EQ(referee.mScoreOpenGL, 0);
    EXPECT_EQ(referee.getGoalState(), 0);
    EXPECT_FALSE(referee.isFoul());
    EXPECT_FALSE(referee.hasContact());
    EXPECT_FALSE(referee.mSideOut);
    EXPECT_FALSE(referee.mGoalLineOut);
    EXPECT_FALSE(referee.mEventWhistled);
    EXPECT_EQ(referee.mKeepCount, 0);
    EXPECT_EQ(referee.mFirstTouch, "");
    EXPECT_EQ(referee.mLastTouch, "");
    EXPECT_EQ(referee.mOutPosition, Ogre::Vector3::ZERO);

    // swapTurn exchanges the attacking and defending roles, so two calls bring the starting
    // attacker back.
    referee.swapTurn();
    EXPECT_EQ(referee.getAttackingTeam(), "Direct-X");
    EXPECT_EQ(referee.getDefendingTeam(), "OpenGL");
    referee.swapTurn();
    EXPECT_EQ(referee.getAttackingTeam(), "OpenGL");
}

TEST_F(RefereeTest, TheFirstOutOfAShotBlocksTheOtherAndTheLastCallPlacesIt)
{
    ballNode->setPosition(43, 1600, 10);
    referee.markSideOut();
    ballNode->setPosition(44, 1600, 12);
    // A second out of the same kind moves the recorded place, so the last call wins: (43, 1600,
    // 10) is replaced by (44, 1600, 12).
    referee.markSideOut();
    EXPECT_TRUE(referee.mSideOut);
    EXPECT_EQ(referee.mOutPosition, Ogre::Vector3(44, 1600, 12));

    // A goal-line out after a side out in the same shot is ignored: neither its flag nor the
    // recorded place changes.
    ballNode->setPosition(20, 1600, 46);
    referee.markGoalLineOut();
    EXPECT_FALSE(referee.mGoalLineOut);
    EXPECT_EQ(referee.mOutPosition, Ogre::Vector3(44, 1600, 12));

    Referee other{Match::shown()};
    ballNode->setPosition(20, 1600, -46);
    other.markGoalLineOut();
    ballNode->setPosition(43, 1600, -46);
    // In the reverse order, the goal-line out recorded first keeps the side out from being set.
    // Its place, (20, 1600, -46), is not moved by the later call at x = 43.
    other.markSideOut();
    EXPECT_TRUE(other.mGoalLineOut);
    EXPECT_FALSE(other.mSideOut);
    EXPECT_EQ(other.mOutPosition, Ogre::Vector3(20, 1600, -46));
}

TEST_F(RefereeTest, OutWithoutABallRecordsNoPlace)
{
    // With no Rendering the referee has no ball to read, so the out flag is still set but the
    // place stays at zero.
    app.mRendering = nullptr;
    referee.markSideOut();
    EXPECT_TRUE(referee.mSideOut);
    EXPECT_EQ(referee.mOutPosition, Ogre::Vector3::ZERO);
}

TEST_F(RefereeTest, AContactIsAFoulUnlessTheAttackersTouchedTheBallFirst)
{
    struct Case
    {
        const char* firstTouch;
        bool foul;
    };
    // Only a first touch by the team attacking at the start clears the foul. No touch at all, or a
    // first touch by the defenders, makes the contact a foul.
    for (const Case& c : {Case{"", true}, Case{"Direct-X", true}, Case{"OpenGL", false}})
    {
        Referee r{Match::shown()};
        // A row with an empty name stands for a shot in which nothing touched the ball, so
        // noteBallTouch is not called for it.
        if (*c.firstTouch)
            r.noteBallTouch(c.firstTouch);
        r.checkFoul();
        EXPECT_EQ(r.isFoul(), c.foul) << "first touch '" << c.firstTouch << "'";
    }

    // A later touch by the attackers does not undo a foul already given.
    Referee r{Match::shown()};
    // The first check, made with no touch yet, gives the foul. The attackers' touch and a second
    // check leave it standing, so a foul once given stays until the reset.
    r.checkFoul();
    r.noteBallTouch("OpenGL");
    r.checkFoul();
    EXPECT_TRUE(r.isFoul());
}

TEST_F(RefereeTest, BallTouchesKeepTheFirstAndFollowTheLast)
{
    referee.noteBallTouch("Direct-X");
    referee.noteBallTouch("OpenGL");
    referee.noteBallTouch("OpenGL");
    EXPECT_EQ(referee.mFirstTouch, "Direct-X");
    EXPECT_EQ(referee.mLastTouch, "OpenGL");
}

TEST_F(RefereeTest, KickOffResetClearsTheShotButKeepsScoreAndTurn)
{
    // Every per-shot field is moved away from its starting value, and so are the scores and the
    // turn. This shows the reset clears only the per-shot fields.
    referee.mScoreDirectX = 2;
    referee.mScoreOpenGL = 1;
    referee.swapTurn();
    referee.noteBallTouch("OpenGL");
    referee.checkFoul();
    referee.markSideOut();
    referee.mGoalLineOut = true;
    referee.setContact(true);
    referee.setGoalState(2);
    referee.mEventWhistled = true;
    referee.mKeepCount = 2;
    referee.mOutPosition = Ogre::Vector3(1, 2, 3);

    referee.resetForKickOff();

    EXPECT_EQ(referee.mFirstTouch, "");
    EXPECT_EQ(referee.mLastTouch, "");
    EXPECT_FALSE(referee.mSideOut);
    EXPECT_FALSE(referee.mGoalLineOut);
    EXPECT_FALSE(referee.isFoul());
    EXPECT_FALSE(referee.hasContact());
    EXPECT_FALSE(referee.mEventWhistled);
    EXPECT_EQ(referee.mOutPosition, Ogre::Vector3::ZERO);
    EXPECT_EQ(referee.getGoalState(), 0);
    EXPECT_EQ(referee.mKeepCount, 0);
    EXPECT_EQ(referee.mScoreDirectX, 2);
    EXPECT_EQ(referee.mScoreOpenGL, 1);
    EXPECT_EQ(referee.getAttackingTeam(), "Direct-X");
    EXPECT_EQ(referee.getDefendingTeam(), "OpenGL");
}
