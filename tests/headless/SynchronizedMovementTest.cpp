/*
 * Checks SynchronizedMovement's distance measure, how its legs step a point towards a target, and
 * the gamePhase each kind of leg sets on arrival. The fixture replaces the application's two
 * cameras and its referee with fresh ones and saves gamePhase, then restores all of them in
 * TearDown. The traced numbers fit the following pattern. A leg advances by 600 times the stride
 * begin computes, and the look leg advances by 300. A leg arrives only when a call finds the
 * measured distance already under 1000. Arrival returns the exact target and sets the next phase:
 * 95 goes to 99, 99 to 1, 98 to 2 and 97 to 98.
 */
#include "app/Application.h"
#include "match/CameraPlacement.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "motion/SynchronizedMovement.h"
#include "rules/Referee.h"
#include "tests/support/HeadlessOgre.h"

#include <Ogre.h>

namespace
{
// The overview camera and the player camera, with a referee to ask whose
// end the flight goes to.
class SynchronizedMovementTest : public HeadlessOgreTest
{
protected:
    void SetUp() override
    {
        HeadlessOgreTest::SetUp();
        savedPhase = gamePhase;
        savedCamera = app.mCamera;
        savedCameraPlayer = app.mCameraPlayer;
        savedReferee = app.mReferee;
        app.mCamera = sceneMgr->createCamera("Camera");
        app.mCameraPlayer = sceneMgr->createCamera("CameraPlayer");
        app.mReferee = &referee;
    }
    void TearDown() override
    {
        gamePhase = savedPhase;
        app.mCamera = savedCamera;
        app.mCameraPlayer = savedCameraPlayer;
        app.mReferee = savedReferee;
    }

    // This initial value is overwritten in SetUp before any test reads it.
    int savedPhase = 1;
    Ogre::Camera* savedCamera = nullptr;
    Ogre::Camera* savedCameraPlayer = nullptr;
    Referee* savedReferee = nullptr;
    Referee referee{Match::shown()};
    SynchronizedMovement sync{Match::shown()};
};

// Compares each axis within a tolerance, since points reached by adding float strides many times
// are not exactly equal to the expected ones.
void expectNear(const Ogre::Vector3& actual, const Ogre::Vector3& expected, float tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
}

// Each axis is cut towards zero, its magnitude is taken, and the two magnitudes are subtracted.
// The largest of the three differences wins. For the second case x gives 30000 and z gives 35000 -
// 1 = 34999, so the result is 34999.
TEST_F(SynchronizedMovementTest, DistanceComparesTruncatedMagnitudesPerAxis)
{
    struct Case
    {
        Ogre::Vector3 p, q;
        float distance;
    };
    const Case cases[] = {
        {{-100, 0, 0}, {100, 0, 0}, 0},
        {{0, 15000, -35000}, {30000, 15000, 1}, 34999},
        {{0.9f, -1.9f, 0}, {0, 0, 0}, 1},       // cut towards zero, not rounded
        {{-5.5f, 0, 0}, {3, 0, 0}, 2},          // |5| - |3|
        {{10, -20, 30}, {-13, 20, 0}, 30},      // the largest axis counts
        {{-1000, 0, 0}, {1000, 0, 500}, 500},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(SynchronizedMovement::distance(c.p, c.q), c.distance);
        // The measure must not depend on argument order.
        EXPECT_EQ(SynchronizedMovement::distance(c.q, c.p), c.distance);
    }
}

TEST_F(SynchronizedMovementTest, SideFlightStrides57TimesThenGoesBehindTheAttackingEnd)
{
    struct Case
    {
        const char* attacking;
        Ogre::Vector3 behindEnd;
    };
    for (const Case& c : {Case{"OpenGL", {0, 15000, -35000}}, Case{"Direct-X", {0, 15000, 35000}}})
    {
        referee.mAttackingTeam = c.attacking;
        gamePhase = 95;
        const Ogre::Vector3 from(0, 15000, -35000), home(30000, 15000, 1);
        sync.begin(from, home);
        // The stride is the difference divided by the distance: (30000, 0, 35001) / 34999.
        EXPECT_EQ(sync.mStride, Ogre::Vector3(30000, 0, 35001) * (1.0f / 34999));

        Ogre::Vector3 point;
        for (int i = 1; i <= 57; ++i)
        {
            point = sync.advanceToSide();
            setCameraPosition(app.mCamera, point); // as the frame loop does
            ASSERT_EQ(gamePhase, 95) << "stride " << i;
        }
        // Each call adds 600 times the stride, about (514.3, 0, 600.03). After 56 strides z is
        // about -1398, 1397 from the target's magnitude, so the leg strides a 57th time. Then z is
        // about -798 and x about 29315, a measure of 797.
        expectNear(point, from + 57 * Ogre::Vector3(514.3f, 0, 600.03f), 2.0f);

        const Ogre::Vector3 cameraBefore = getCameraPosition(app.mCamera);
        // That 797 is under 1000, so the 58th call returns home and switches phase 95 to 99.
        EXPECT_EQ(sync.advanceToSide(), home);
        EXPECT_EQ(gamePhase, 99);
        // The next leg starts where the camera stood, towards the attacking end.
        EXPECT_EQ(sync.mCurrent, cameraBefore);
        EXPECT_EQ(sync.mTarget, c.behindEnd) << c.attacking;
    }
}

// Arrival is checked before stepping. For 1700: 1700 strides to 600, then 1100 still strides to
// 1200, and 500 remaining arrives on the third call. The first case arrives at once because
// magnitudes 100 and 100 measure 0, even though the points are 200 apart.
TEST_F(SynchronizedMovementTest, LegsArriveBeforeStriding)
{
    struct Case
    {
        const char* what;
        Ogre::Vector3 from, to;
        int strides;
        int arrivalPhase;
    };
    const Case cases[] = {
        {"measure 0 arrives at once", {100, 0, 0}, {-100, 0, 0}, 0, 1},
        {"measure 999 arrives at once", {0, 0, 0}, {0, 0, 999}, 0, 1},
        {"measure 1000 strides once", {0, 0, 0}, {0, 0, 1000}, 1, 1},
        {"measure 1500 strides once", {0, 0, 0}, {0, 1500, 0}, 1, 1},
        {"measure 1700 strides twice", {0, 0, 0}, {1700, 0, 0}, 2, 1},
    };
    for (const Case& c : cases)
    {
        gamePhase = 99;
        sync.begin(c.from, c.to);
        for (int i = 0; i < c.strides; ++i)
        {
            sync.advanceToEnd();
            EXPECT_EQ(gamePhase, 99) << c.what;
        }
        EXPECT_EQ(sync.advanceToEnd(), c.to) << c.what;
        EXPECT_EQ(gamePhase, c.arrivalPhase) << c.what;
    }

    gamePhase = 98;
    sync.begin(Ogre::Vector3(0, 0, 0), Ogre::Vector3(0, 0, 1500));
    // 1500 is not under 1000, so one stride of 600 is taken. The remaining 900 arrives on the next
    // call, and phase 98 becomes 2.
    EXPECT_EQ(sync.advanceToPlayer(), Ogre::Vector3(0, 0, 600));
    EXPECT_EQ(gamePhase, 98);
    EXPECT_EQ(sync.advanceToPlayer(), Ogre::Vector3(0, 0, 1500));
    EXPECT_EQ(gamePhase, 2);
}

TEST_F(SynchronizedMovementTest, LookStridesByThreeHundredThenFliesToThePlayerCamera)
{
    setCameraPosition(app.mCamera, Ogre::Vector3(0, 15000, -35000));
    setCameraPosition(app.mCameraPlayer, Ogre::Vector3(900, 1200, -4000));
    gamePhase = 97;
    // The distance is 1000, so the stride is (0, 1, -0.5), and 300 of them give (0, 300, -150) per
    // call.
    sync.begin(Ogre::Vector3::ZERO, Ogre::Vector3(0, 1000, -500));

    EXPECT_EQ(sync.advanceLook(), Ogre::Vector3(0, 300, -150));
    EXPECT_EQ(sync.advanceLook(), Ogre::Vector3(0, 600, -300));
    EXPECT_EQ(sync.advanceLook(), Ogre::Vector3(0, 900, -450));
    EXPECT_EQ(gamePhase, 97);
    // 100 remain: the gaze has arrived and the flight begins from the camera.
    EXPECT_EQ(sync.advanceLook(), Ogre::Vector3(0, 15000, -35000));
    EXPECT_EQ(gamePhase, 98);
    EXPECT_EQ(sync.mTarget, Ogre::Vector3(900, 1200, -4000));
}

TEST_F(SynchronizedMovementTest, ALegThatPassesItsTargetStillEnds)
{
    // Across x the magnitudes never come within the bound: the point would
    // fly on for ever; it ends once it is beyond the target.
    gamePhase = 99;
    const Ogre::Vector3 target(10000, 0, 1500);
    // The measure is 1500 on z, since x magnitudes are equal, so the stride is (8000, 0, 600). The
    // x positions run -2000, 6000 and 14000, with z 600, 1200 and 1800. At 14000 the measure is
    // still 4000, yet the fourth call ends the leg.
    sync.begin(Ogre::Vector3(-10000, 0, 0), target);
    int calls = 0;
    // The bound of 100 calls keeps a leg that never ends from hanging the test.
    while (gamePhase == 99 && calls < 100)
    {
        const Ogre::Vector3 p = sync.advanceToEnd();
        ++calls;
        if (gamePhase == 1)
        {
            EXPECT_EQ(p, target);
        }
    }
    EXPECT_EQ(gamePhase, 1);
    EXPECT_EQ(calls, 4);
}

TEST_F(SynchronizedMovementTest, PowerStrideLatchesTheFirstRate)
{
    // The step is 30 divided by the first rate seen: 30/60 = 0.5. Later rates are ignored until
    // resetReference.
    EXPECT_FLOAT_EQ(sync.getStep("energia", 60), 0.5f);
    EXPECT_FLOAT_EQ(sync.getStep("energia", 30), 0.5f);
    EXPECT_FALSE(sync.mRateUnset);
    // Only the energia marker gets a step; other names get 0.
    EXPECT_EQ(sync.getStep("altro", 30), 0.0f);

    sync.resetReference();
    EXPECT_FLOAT_EQ(sync.getStep("energia", 30), 1.0f);

    // No frame rate yet: nothing is latched and the marker does not move.
    SynchronizedMovement fresh{Match::shown()};
    // A rate of 0 latches nothing, so the next real rate, 120, gives 30/120 = 0.25.
    EXPECT_EQ(fresh.getStep("energia", 0), 0.0f);
    EXPECT_TRUE(fresh.mRateUnset);
    EXPECT_FLOAT_EQ(fresh.getStep("energia", 120), 0.25f);
}
