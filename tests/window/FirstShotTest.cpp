// The first shot as a player makes it: pointing at figures, selecting one,
// the camera's flight to it, aiming, the power marker and the flick, the
// camera keys, the goalkeeper question and the goalkeeper's placement.

#include "app/Application.h"
#include "app/MatchView.h"
#include "hud/Hud.h"
#include "input/Keyboard.h"
#include "input/Mouse.h"
#include "input/Questions.h"
#include "match/AimingRig.h"
#include "match/CameraPlacement.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/SelectedFigure.h"
#include "motion/MotionDriver.h"
#include "motion/MovingBody.h"
#include "platform/KeyCodes.h"
#include "platform/KeyEvent.h"
#include "platform/PointerMode.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"
#include "tests/support/WindowedGame.h"

#include <CEGUI/CEGUI.h>
#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <vector>

namespace
{
// Looks up an overlay element by its full name and returns the text it shows; the false asks for
// an ordinary element, not a template.
std::string caption(const std::string& element)
{
    return Ogre::OverlayManager::getSingleton().getOverlayElement(element, false)->getCaption();
}

// Every figure, the ball and the power marker are reached through the application's Rendering
// object, so the tests read and move them here.
Rendering& match()
{
    return *app.mRendering;
}

// The player camera's own turn, apart from the node it hangs on.
Ogre::Quaternion ownOrientation(Ogre::Camera* camera)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // The call is deprecated in Ogre, so the warning is silenced only around this line; it gives
    // the camera's orientation relative to its node, which the player camera tests compare between
    // home and away turns.
    return camera->getOrientation();
#pragma GCC diagnostic pop
}

// Takes down what a shot and its decision left (a rig on the ball for a
// restart, an open question, a camera flight) and gives OpenGL the turn.
void startAfresh()
{
    // The rig is taken down first, so a launch that left it on the ball cannot carry it into the
    // next selection.
    AimingRig::takeDown(Match::shown());
    Questions::hideButtons();
    app.mReferee->resetForKickOff();
    // Swapping only when the other side attacks leaves the turn with the side named here,
    // whichever side the referee's reset handed it to.
    if (app.mReferee->getAttackingTeam() != "OpenGL")
        app.mReferee->swapTurn();
    // Setting the phase directly skips any camera flight still running, so the next click or
    // select starts from choosing a figure.
    gamePhase = GamePhase::kChooseFigure;
}

float yawDegrees(Ogre::SceneNode* node)
{
    // Only the yaw is read, so turning a figure about the vertical axis shows up here and tilts do
    // not.
    return node->getOrientation().getYaw().valueDegrees();
}
} // namespace

class FirstShotTest : public WindowedGameTest
{
protected:
    void SetUp() override
    {
        WindowedGameTest::SetUp();
        // Every test in this fixture starts in a match with English texts, which the card and
        // goalkeeper captions below rely on.
        enterMatch("ENG");
    }

    // Points at an attacking figure, presses, and waits for its aim.
    void selectAndAim(MovingBody* figure)
    {
        // Selection goes through a real click, so this also covers picking a figure under the
        // pointer and the camera flight that follows.
        clickAt(screenPointOf(figure));
        ASSERT_TRUE(renderUntilPhase(GamePhase::kAim)) << "phase " << gamePhase;
        // ASSERT stops the calling test here, so the aiming steps after it never run on the wrong
        // figure.
        ASSERT_EQ(app.mSelection->getBody(), figure);
    }

    // A point on the grass where no figure stands.
    Ogre::Vector2 grass() { return screenPoint(Ogre::Vector3(-20 * 300, 0, -24 * 400)); }
};

TEST_F(FirstShotTest, CardFollowsThePointer)
{
    // Before each target the pointer goes back to this figure, so the card is visible and the
    // following move has to hide it or keep it.
    MovingBody* own = match().mcTerzinoDx;
    struct Target
    {
        const char* what;
        Ogre::Vector2 at;
        bool cardShown;
    };
    // The scene graph is updated by hand so that the goal's world bounding box is current before
    // any frame has been drawn.
    app.mSceneMgr->getRootSceneNode()->_update(true, false);
    const Ogre::AxisAlignedBox goal =
        app.mSceneMgr->getEntity("porta2")->getWorldBoundingBox(true);
    // Only the last target shows a card, so the captions checked after the loop belong to that
    // figure.
    const Target targets[] = {
        {"the floor", grass(), false},
        {"the ball", screenPointOf(match().mBall), false},
        {"the fence", screenPoint(Ogre::Vector3(45 * 300, 100, 0)), false},
        {"a goal's crossbar",
         screenPoint(Ogre::Vector3(goal.getCenter().x, goal.getMaximum().y - 20,
                                   goal.getCenter().z)),
         false},
        {"an own figure", screenPointOf(match().mcStopper), true},
    };
    for (const Target& t : targets)
    {
        SCOPED_TRACE(t.what);
        pointAt(screenPointOf(own));
        // One frame lets the pointer move be picked against the scene and the card follow it.
        ASSERT_TRUE(renderFrames(1));
        ASSERT_TRUE(app.mHud->isPanelVisible());
        pointAt(t.at);
        ASSERT_TRUE(renderFrames(1));
        EXPECT_EQ(app.mHud->isPanelVisible(), t.cardShown);
    }
    // These captions come from the last loop pass, because pointing at the last target replaced
    // the card's text.
    EXPECT_EQ(caption("Flickpit/Nome"), "Ciro De Marinis");
    EXPECT_EQ(caption("Flickpit/Squadra"), "Team: OpenGL");
    EXPECT_EQ(caption("Flickpit/Ruolo"), "Role: stopper defender");
    saveScreenshot("first-shot-card");
}

TEST_F(FirstShotTest, AnOpponentKeepsTheCardAndCannotBeSelected)
{
    // The card is shown for the figure pointed at first, and its name is the reference for the
    // checks after the click.
    pointAt(screenPointOf(match().mcCentravanti));
    ASSERT_TRUE(renderFrames(1));
    ASSERT_EQ(caption("Flickpit/Nome"), "Nico Bellasalma");
    // The click is on a different figure, and after three frames neither the caption, the phase
    // nor the selection has changed.
    clickAt(screenPointOf(match().mfCentravanti));
    ASSERT_TRUE(renderFrames(3));
    EXPECT_TRUE(app.mHud->isPanelVisible());
    EXPECT_EQ(caption("Flickpit/Nome"), "Nico Bellasalma");
    EXPECT_EQ(gamePhase, GamePhase::kChooseFigure);
    // The selection still holds the figure the match began with, which shows that the click
    // selected nothing.
    EXPECT_EQ(app.mSelection->getBody(), match().mcTerzinoDx);
    EXPECT_FALSE(AimingRig::exists(Match::shown()));
}

TEST_F(FirstShotTest, LeftControlHoldsTheCardStill)
{
    pointAt(screenPointOf(match().mcLibero));
    // While Left Control is held, moving the pointer onto bare grass leaves the card up, and
    // ctrlHeld reports the held key.
    input.keyDown(KeyCodes::kLeftControl);
    pointAt(grass());
    ASSERT_TRUE(renderFrames(1));
    EXPECT_TRUE(ctrlHeld);
    EXPECT_TRUE(app.mHud->isPanelVisible());
    input.keyUp(KeyCodes::kLeftControl);
    // The pointer moves by a hair after the release, so there is a fresh move to react to once
    // Control is no longer held.
    pointAt(grass() + Ogre::Vector2(0.01f, 0));
    ASSERT_TRUE(renderFrames(1));
    EXPECT_FALSE(ctrlHeld);
    EXPECT_FALSE(app.mHud->isPanelVisible());
}

TEST_F(FirstShotTest, AnOpenQuestionStopsPointingAndSelecting)
{
    // With the question buttons up, a click on a figure does not show its card or change the
    // selection; both stay as they were at kick-off.
    Questions::showButtons();
    clickAt(screenPointOf(match().mcLibero));
    ASSERT_TRUE(renderFrames(2));
    EXPECT_FALSE(app.mHud->isPanelVisible());
    EXPECT_EQ(gamePhase, GamePhase::kChooseFigure);
    EXPECT_EQ(app.mSelection->getBody(), match().mcTerzinoDx);
}

TEST_F(FirstShotTest, TheGlideTurnsThenFliesToThePlayerCamera)
{
    clickAt(screenPointOf(match().mcAlaDx));
    std::vector<int> phases;
    // The loop records each distinct phase once, in the order it is entered, and gives up after
    // 600 frames if the aim is never reached.
    for (int i = 0; i < 600 && gamePhase != GamePhase::kAim; ++i)
    {
        ASSERT_TRUE(renderFrames(1));
        if (phases.empty() || phases.back() != gamePhase)
            phases.push_back(gamePhase);
    }
    // The camera turns toward the figure before it flies to it; only after both does the phase
    // become aiming.
    EXPECT_EQ(phases, (std::vector<int>{GamePhase::kCameraTurnToFigure, GamePhase::kCameraToFigure,
                                        GamePhase::kAim}));
    EXPECT_FALSE(app.mHud->mRefereeOverlay->isVisible());
    // The check waits one more frame, because the viewport switches to the player camera and the
    // pointer to relative mode on the frame after aiming begins.
    ASSERT_TRUE(renderFrames(1));
    EXPECT_EQ(app.mViewport->getCamera()->getName(), "CameraPlayer");
    EXPECT_TRUE(PointerMode::isRelative());
    saveScreenshot("first-shot-aim");
}

TEST_F(FirstShotTest, PlayerCameraStandsBehindTheAimedBody)
{
    struct Aim
    {
        const char* what;
        MovingBody* body;
        bool awayTurn;
        Ogre::Vector3 camera;
        int turned;
    };
    // A camera offset on negative z is behind a home body and one on positive z is behind an away
    // body; the goalkeepers sit closer and the ball further back than the other figures.
    const Aim aims[] = {
        {"a home figure", match().mcTerzinoDx, false, {0, 1000, -2500}, 1},
        {"a second home figure", match().mcLibero, false, {0, 1000, -2500}, 1},
        {"the home goalkeeper", match().mcPortiere, false, {0, 1000, -2000}, 1},
        {"the ball", match().mBall, false, {0, 1000, -3200}, 1},
        {"an away figure", match().mfLibero, true, {0, 1000, 2500}, 0},
        {"the away goalkeeper", match().mfPortiere, true, {0, 1000, 2000}, 0},
    };
    // The lambda runs at once: it prepares a home shot for a figure not in the table and keeps the
    // camera's own orientation as the home facing.
    const Ogre::Quaternion homeFacing = [&] {
        app.mSelection->select(match().mcStopper);
        app.mMouse->prepareShot(app.mSelection);
        return ownOrientation(app.mCameraPlayer);
    }();
    for (const Aim& a : aims)
    {
        SCOPED_TRACE(a.what);
        // The turn is swapped only when the attacking side differs from the row's, so each row
        // aims with the side it expects.
        if ((app.mReferee->getAttackingTeam() == "Direct-X") != a.awayTurn)
            app.mReferee->swapTurn();
        app.mSelection->select(a.body);
        app.mMouse->prepareShot(app.mSelection);
        EXPECT_EQ(gamePhase, GamePhase::kCameraTurnToFigure);
        // The camera hangs on a child node of the body's node, so the grandparent of the camera
        // must be the aimed body's node.
        EXPECT_EQ(app.mCameraPlayer->getParentSceneNode()->getParentSceneNode(), a.body->getNode());
        EXPECT_TRUE(getCameraPosition(app.mCameraPlayer).positionEquals(a.camera, 1e-2f));
        EXPECT_EQ(app.mCameraPlayerTurned, a.turned);
        // Turned once for the home side, and back for the away side.
        EXPECT_EQ(ownOrientation(app.mCameraPlayer).equals(homeFacing, Ogre::Degree(0.1f)),
                  a.turned == 1);
        // A frame is drawn between rows so the previous preparation is processed before the next
        // body is selected.
        ASSERT_TRUE(renderFrames(1));
    }
}

TEST_F(FirstShotTest, HorizontalMotionTurnsTheAimedFigurePastTheWindowEdge)
{
    MovingBody* figure = match().mcStopper;
    selectAndAim(figure);
    const float before = yawDegrees(figure->getNode());
    // A quarter window width of sideways motion turns the figure 10 degrees, or 40 degrees per
    // window width.
    input.mouseMove(0.5f, 0.5f, 0.25f, 0.0f);
    ASSERT_TRUE(renderFrames(1));
    EXPECT_NEAR(yawDegrees(figure->getNode()) - before, 10.0f, 1e-3f);
    // Motion straight up or down leaves the yaw at the same 10 degrees.
    input.mouseMove(0.5f, 0.5f, 0.0f, 0.3f);
    ASSERT_TRUE(renderFrames(1));
    EXPECT_NEAR(yawDegrees(figure->getNode()) - before, 10.0f, 1e-3f) << "vertical motion";
    // The pointer stays at the window's right edge; the mouse goes on.
    for (int i = 0; i < 4; ++i)
        input.mouseMove(1.0f, 0.5f, 0.5f, 0.0f);
    ASSERT_TRUE(renderFrames(1));
    EXPECT_NEAR(yawDegrees(figure->getNode()) - before, 90.0f, 1e-2f);
}

TEST_F(FirstShotTest, SpaceTwiceFlicksTheFigureAlongItsAim)
{
    MovingBody* figure = match().mcTerzinoSx;
    selectAndAim(figure);
    input.mouseMove(0.5f, 0.5f, 0.3f, 0.0f);
    ASSERT_TRUE(renderFrames(2));
    // The camera's facing and the figure's start are taken before the shot, and the distance moved
    // is measured against them once it ends.
    const Ogre::Vector3 facing = app.mCameraPlayer->getDerivedDirection();
    const Ogre::Vector3 start = figure->getPosition();

    // The first Space starts the power marker; five frames later the phase must be the power
    // phase.
    input.tap(KeyCodes::kSpace, ' ');
    ASSERT_TRUE(renderFrames(5));
    EXPECT_EQ(gamePhase, GamePhase::kPower);
    saveScreenshot("first-shot-power");
    // Stop the marker where a slow third of the bar is.
    match().mPowerMarkerNode->setPosition(12.5f, 50, -2);
    app.mMotion->mPowerMarker.x = 12.5f;
    input.tap(KeyCodes::kSpace, ' ');
    ASSERT_TRUE(renderFrames(1));
    // In one frame the shot tears down the aim: no rig or arrow is left, the player camera is
    // detached, the main camera is back in the viewport and the pointer is free.
    EXPECT_EQ(gamePhase, GamePhase::kShot);
    EXPECT_FALSE(AimingRig::exists(Match::shown()));
    EXPECT_FALSE(app.mSceneMgr->hasEntity("freccia"));
    EXPECT_FALSE(app.mCameraPlayer->isAttached());
    EXPECT_EQ(app.mViewport->getCamera(), app.mCamera);
    EXPECT_EQ(cameraHome, Ogre::Vector3(0, 15000, -35000));
    EXPECT_FALSE(PointerMode::isRelative());
    saveScreenshot("first-shot-running");

    ASSERT_TRUE(renderUntilShotEnds());
    const Ogre::Vector3 moved = figure->getPosition() - start;
    ASSERT_GT(moved.length(), 1.0f);
    // Along the player camera's facing, in the pitch's proportions.
    const Ogre::Vector2 along(facing.x, 0.75f * facing.z);
    const Ogre::Vector2 went(moved.x, moved.z);
    EXPECT_NEAR(along.normalisedCopy().dotProduct(went.normalisedCopy()), 1.0f, 1e-3f);
    // When the shot ends the figure must be at rest and the driver's list of moving bodies empty.
    EXPECT_EQ(figure->getSpeed(), 0.0f);
    EXPECT_TRUE(app.mMotion->mMoving.empty());
    saveScreenshot("first-shot-at-rest");
}

TEST_F(FirstShotTest, LaunchSpeedFollowsThePowerOfTheMarker)
{
    struct Launch
    {
        const char* what;
        bool ball;
        float markerX;
        float speed;
    };
    // With the same marker a figure and the ball get the same power but different divisors: at 0
    // the power is 50, giving 50/50 = 1.0 for a figure and 50/80 = 0.625 for the ball; at -12.5 it
    // is 76, at 12.5 it is 26.
    const Launch launches[] = {
        {"figure, slow third", false, 12.5f, 26 / 50.0f},
        {"figure, strong third", false, -12.5f, 76 / 50.0f},
        {"figure, middle", false, 0.0f, 1.0f},
        {"ball, strong third", true, -12.5f, 76 / 80.0f},
        {"ball, middle", true, 0.0f, 50 / 80.0f},
    };
    for (const Launch& l : launches)
    {
        SCOPED_TRACE(l.what);
        MovingBody* body = l.ball ? match().mBall : match().mcCentravanti;
        app.mSelection->select(body);
        app.mMouse->prepareShot(app.mSelection);
        ASSERT_TRUE(renderUntilPhase(GamePhase::kAim));
        // The first Space, through the queue, starts the power phase; one frame later the marker
        // node is placed by hand.
        input.tap(KeyCodes::kSpace, ' ');
        ASSERT_TRUE(renderFrames(1));
        match().mPowerMarkerNode->setPosition(l.markerX, 50, -2);
        // The second Space straight to the keyboard, to see the launch
        // before the first step.
        KeyEvent space(KeyCodes::kSpace, ' ');
        // Calling the keyboard handler directly runs the launch without a frame, so the launch
        // speed is read before any motion step can change it.
        app.mKeyboard->keyPressed(&space);
        EXPECT_EQ(body->getSpeed(), l.speed);
        EXPECT_TRUE(body->isLaunched());
        EXPECT_TRUE(body->isInMotion());
        // Only the launched body is in the driver's moving list right after the launch.
        ASSERT_EQ(app.mMotion->mMoving.size(), 1u);
        ASSERT_EQ(app.mMotion->mMoving.front(), body);
        ASSERT_TRUE(renderUntilShotEnds());
        // Whatever the referee made of it, the next launch starts afresh.
        startAfresh();
    }
}

TEST_F(FirstShotTest, CameraKeysGlideCancelOrWaitByPhase)
{
    // Phase 1: a glide to the view, and back to choosing on arrival.
    input.tap(KeyCodes::kF1);
    ASSERT_TRUE(renderFrames(1));
    EXPECT_EQ(gamePhase, GamePhase::kCameraToEnd);
    EXPECT_EQ(cameraHome, Ogre::Vector3(-30000, 15000, 25000));
    ASSERT_TRUE(renderUntilPhase(GamePhase::kChooseFigure));
    EXPECT_EQ(getCameraPosition(app.mCamera), cameraHome);
    saveScreenshot("first-shot-view-f1");

    // Phase 2: the aim is given up, the figure keeps its turn.
    input.tap(KeyCodes::kF4);
    ASSERT_TRUE(renderFrames(1));
    ASSERT_TRUE(renderUntilPhase(GamePhase::kChooseFigure));
    MovingBody* figure = match().mcIncontrista;
    selectAndAim(figure);
    input.mouseMove(0.5f, 0.5f, 0.5f, 0.0f);
    ASSERT_TRUE(renderFrames(1));
    const Ogre::Quaternion turned = figure->getNode()->getOrientation();
    // F2 during the aim drops the rig and the arrow, keeps the turn the figure was given, and
    // places the main camera at a fixed point at once.
    input.tap(KeyCodes::kF2);
    ASSERT_TRUE(renderFrames(1));
    EXPECT_EQ(gamePhase, GamePhase::kChooseFigure);
    EXPECT_FALSE(AimingRig::exists(Match::shown()));
    EXPECT_EQ(figure->getNode()->numChildren(), 0u);
    EXPECT_EQ(figure->getNode()->getOrientation(), turned);
    EXPECT_EQ(app.mViewport->getCamera(), app.mCamera);
    EXPECT_EQ(getCameraPosition(app.mCamera), Ogre::Vector3(30000, 15000, 1));

    // Phase 3: once the marker runs, the aim can only be fired.
    selectAndAim(figure);
    // Once the marker runs, F5 is ignored: the phase stays at power and the rig stays up.
    input.tap(KeyCodes::kSpace, ' ');
    ASSERT_TRUE(renderFrames(1));
    input.tap(KeyCodes::kF5);
    ASSERT_TRUE(renderFrames(1));
    EXPECT_EQ(gamePhase, GamePhase::kPower);
    EXPECT_TRUE(AimingRig::exists(Match::shown()));
}

TEST_F(FirstShotTest, EscapeTwiceDuringThePowerPhaseQuitsWithoutFiring)
{
    selectAndAim(match().mcPunta);
    input.tap(KeyCodes::kSpace, ' ');
    ASSERT_TRUE(renderFrames(2));
    // The menu stops the marker where it is.
    input.tap(KeyCodes::kEscape);
    ASSERT_TRUE(renderFrames(1));
    const Ogre::Vector3 marker = app.mMotion->mPowerMarker;
    ASSERT_TRUE(renderFrames(10));
    EXPECT_EQ(app.mMotion->mPowerMarker, marker);
    input.tap(KeyCodes::kEscape);
    // The second Escape quits, so the frame reports that rendering should stop, and no body was
    // launched.
    EXPECT_FALSE(renderFrames(1));
    EXPECT_TRUE(app.mMotion->mMoving.empty());
    EXPECT_EQ(match().mcPunta->getSpeed(), 0.0f);
}

TEST_F(FirstShotTest, WhileTheBallIsSelectedCameraKeysAndControlDoNothing)
{
    // Selecting the ball directly, without a shot being prepared, makes F1 and Left Control have
    // no effect: the phase stays at choosing and ctrlHeld stays false.
    app.mSelection->select(match().mBall);
    input.tap(KeyCodes::kF1);
    input.keyDown(KeyCodes::kLeftControl);
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(gamePhase, GamePhase::kChooseFigure);
    EXPECT_FALSE(ctrlHeld);
    // Space, y, n and Escape still act: Escape brings the menu.
    input.tap(KeyCodes::kEscape);
    ASSERT_TRUE(renderFrames(1));
    EXPECT_EQ(gamePhase, GamePhase::kMatchMenu);
}

TEST_F(FirstShotTest, GoalkeeperQuestionAnswers)
{
    struct Answer
    {
        const char* what;
        int key;
        char ch;
        bool viaButton;
        bool yes;
        int phase;
        bool defends;
    };
    // Lower-case y and the YES button let the goalkeeper shoot and start the camera turn; n and NO
    // lead to placing it; capital letters are ignored and leave the question open.
    const Answer answers[] = {
        {"y", KeyCodes::kY, 'y', false, true, GamePhase::kCameraTurnToFigure, false},
        {"n", KeyCodes::kN, 'n', false, false, GamePhase::kPlaceKeeper, true},
        {"YES button", 0, 0, true, true, GamePhase::kCameraTurnToFigure, false},
        {"NO button", 0, 0, true, false, GamePhase::kPlaceKeeper, true},
        {"capital Y", KeyCodes::kY, 'Y', false, true, GamePhase::kKeeperQuestion, true},
        {"capital N", KeyCodes::kN, 'N', false, false, GamePhase::kKeeperQuestion, true},
    };
    for (const Answer& a : answers)
    {
        SCOPED_TRACE(a.what);
        // Each row resets the rig, the phase and keeperDefends, so a row does not depend on how
        // the previous one answered.
        AimingRig::takeDown(Match::shown());
        gamePhase = GamePhase::kChooseFigure;
        keeperDefends = true;
        clickAt(screenPointOf(match().mcPortiere));
        ASSERT_TRUE(renderFrames(1));
        ASSERT_EQ(gamePhase, GamePhase::kKeeperQuestion);
        EXPECT_TRUE(app.mYesButton->isVisible());
        EXPECT_TRUE(app.mNoButton->isVisible());
        EXPECT_EQ(app.mYesButton->getText(), "Yes");
        EXPECT_EQ(caption("Flickpit/Descrizione"),
                  "Click YES button for use\ngoalkeeper to hit the ball\n\nClick NO button for "
                  "move\nporter player");
        if (std::string(a.what) == "y")
            saveScreenshot("first-shot-goalkeeper-question");
        if (a.viaButton)
            clickAt(middleOf(a.yes ? app.mYesButton : app.mNoButton));
        else
            input.tap(a.key, a.ch);
        // The frame has zero length, so a YES answer is seen in the first camera phase before the
        // glide can move it on.
        ASSERT_TRUE(renderFrames(1, 0));
        EXPECT_EQ(gamePhase, a.phase);
        EXPECT_EQ(keeperDefends, a.defends);
        const bool answered = a.phase != GamePhase::kKeeperQuestion;
        // The NO button stays visible only while the question is unanswered.
        EXPECT_EQ(app.mNoButton->isVisible(), !answered);
        // YES clears the box for the aim; NO leaves in it how to place the
        // goalkeeper.
        if (answered && a.yes)
        {
            EXPECT_FALSE(app.mHud->mRefereeOverlay->isVisible());
        }
        else if (answered)
        {
            EXPECT_TRUE(app.mHud->mRefereeOverlay->isVisible());
            EXPECT_EQ(caption("Flickpit/Descrizione"), app.mMessages->keeperPlacementText("ENG"));
        }
    }
}

TEST_F(FirstShotTest, GoalkeeperSlidesInsideItsAreaAndStaysWherePlaced)
{
    clickAt(screenPointOf(match().mcPortiere));
    ASSERT_TRUE(renderFrames(1));
    input.tap(KeyCodes::kN, 'n');
    ASSERT_TRUE(renderFrames(1));
    ASSERT_EQ(gamePhase, GamePhase::kPlaceKeeper);
    Ogre::SceneNode* node = match().mcPortiere->getNode();
    // The question is answered with n, so the goalkeeper node starts at its kick-off spot, ready
    // to be slid.
    ASSERT_EQ(node->getPosition(), Ogre::Vector3(0, 20, -38));

    struct Slide
    {
        float relX, relY;
        Ogre::Vector3 after;
    };
    // The goalkeeper follows the mouse, 50 per window width, and stops at
    // its area's edges, x -10..10 and z -43..-38, however far one motion goes.
    const Slide slides[] = {
        {0.5f, 0.0f, {10, 20, -38}},    // stops beside the post
        {-0.1f, 0.2f, {5, 20, -38}},    // not off its area towards the field
        {0.0f, -0.1f, {5, 20, -43}},    // back onto the goal line
        {-0.6f, 0.1f, {-10, 20, -38}},  // across to the other side
    };
    for (const Slide& s : slides)
    {
        input.mouseMove(0.5f, 0.5f, s.relX, s.relY);
        ASSERT_TRUE(renderFrames(1));
        EXPECT_TRUE(node->getPosition().positionEquals(s.after, 1e-3f))
            << node->getPosition() << " expected " << s.after;
    }
    EXPECT_TRUE(PointerMode::isRelative());
    // While it is being placed only the scene node moves; the body keeps its kick-off position
    // until the press.
    EXPECT_TRUE(match().mcPortiere->getPosition().positionEquals(Ogre::Vector3(0, 20, -38), 1e-3f))
        << "only the node moves while it is placed";
    saveScreenshot("first-shot-goalkeeper-placed");

    // A fast flick stops it in the area's corner, and the press there puts
    // it down at once.
    input.mouseMove(0.5f, 0.5f, 1.5f, -0.6f);
    input.mouseDown(16, 0.5f, 0.5f);
    input.mouseUp(16, 0.5f, 0.5f);
    ASSERT_TRUE(renderFrames(1));
    EXPECT_EQ(gamePhase, GamePhase::kChooseFigure);
    const Ogre::Vector3 placed(10, 20, -43);
    EXPECT_TRUE(node->getPosition().positionEquals(placed, 1e-3f)) << node->getPosition();
    // The body keeps the place, so a shot that strikes it starts from there.
    EXPECT_TRUE(match().mcPortiere->getPosition().positionEquals(placed, 1e-3f));
    // The start position is updated as well as the body's position, so a later shot starts from
    // the placed corner.
    EXPECT_TRUE(match().mcPortiere->mStartPosition.positionEquals(placed, 1e-3f));
}

class ShotAtAnyFrameRateTest : public WindowedGameTest
{
};

// The engine calls its frame listeners in no fixed order. Whichever comes
// first, the frame's input is delivered before any of its ticks run: Space
// stops the power marker where the frame found it, not some ticks later.
TEST_F(ShotAtAnyFrameRateTest, AFramesInputLandsBeforeItsTicks)
{
    // Unlike the first fixture, this one has no SetUp of its own, so each test enters a match
    // itself, here with Italian texts.
    enterMatch("ITA");
    app.mSelection->select(app.mRendering->mcCentravanti);
    app.mMouse->prepareShot(app.mSelection);
    ASSERT_TRUE(renderUntilPhase(GamePhase::kAim));
    input.tap(KeyCodes::kSpace, ' ');
    ASSERT_TRUE(renderFrames(3));
    ASSERT_EQ(gamePhase, GamePhase::kPower);

    int ticksBeforeTheKeys = 0;
    // The hook runs after each tick and counts the ticks that run while input is still queued; the
    // frame must deliver the input first, so the count stays zero.
    app.mRendering->mAfterTick = [&] {
        if (!input.empty())
            ++ticksBeforeTheKeys;
    };
    input.tap(KeyCodes::kSpace, ' ');
    // The match's listener called ahead of the event processors, with four
    // ticks due.
    clock.advance(67);
    // The match view's listener is called directly here, before any other processor could take the
    // queued keys.
    ASSERT_TRUE(app.mMatchView->frameStarted(Ogre::FrameEvent{}));
    app.mRendering->mAfterTick = nullptr;
    EXPECT_EQ(ticksBeforeTheKeys, 0);
    EXPECT_EQ(gamePhase, GamePhase::kShot);
    // A normal frame afterwards must still run, showing the shot carries on from the state left by
    // the direct call.
    EXPECT_TRUE(renderFrames(1));
}

TEST_F(ShotAtAnyFrameRateTest, EndsBitIdentical)
{
    enterMatch("ITA");
    // Every body's kick-off position is saved, so each frame length can start the same shot from
    // the same place.
    std::vector<MovingBody*> bodies = app.mRendering->allBodies();
    std::vector<Ogre::Vector3> kickOff;
    for (MovingBody* b : bodies)
        kickOff.push_back(b->getPosition());

    std::vector<std::vector<Ogre::Vector3>> results;
    // The same shot runs with frames of 7, 16 and 33 milliseconds.
    for (long long ms : {7, 16, 33})
    {
        SCOPED_TRACE(ms);
        for (std::size_t i = 0; i < bodies.size(); ++i)
        {
            bodies[i]->setPosition(kickOff[i]);
            // Each body is set back to kick-off and told to restore rather than commit, so nothing
            // is left over from the previous run.
            bodies[i]->restoreOrCommit(false);
        }
        startAfresh();
        MovingBody* figure = app.mRendering->mcAlaDx;
        app.mSelection->select(figure);
        app.mMouse->prepareShot(app.mSelection);
        ASSERT_TRUE(renderUntilPhase(GamePhase::kAim));
        // Across the pitch at an angle, into the fence and back.
        input.mouseMove(0.5f, 0.5f, 1.7f, 0.0f);
        input.tap(KeyCodes::kSpace, ' ');
        input.tap(KeyCodes::kSpace, ' ');
        ASSERT_TRUE(renderFrames(1, ms));
        ASSERT_EQ(gamePhase, GamePhase::kShot);
        // The shot gets up to 6000 frames of the same length to come to rest.
        ASSERT_TRUE(renderUntilShotEnds(6000, ms));
        std::vector<Ogre::Vector3> end;
        for (MovingBody* b : bodies)
            end.push_back(b->getPosition());
        results.push_back(end);
    }
    // Each run is compared with the first one coordinate by coordinate with exact float equality,
    // so the frame length may not change any result, even by rounding.
    for (std::size_t r = 1; r < results.size(); ++r)
        for (std::size_t i = 0; i < bodies.size(); ++i)
        {
            SCOPED_TRACE(bodies[i]->getName());
            EXPECT_EQ(results[r][i].x, results[0][i].x);
            EXPECT_EQ(results[r][i].y, results[0][i].y);
            EXPECT_EQ(results[r][i].z, results[0][i].z);
        }
    // The fifth body must have moved; otherwise identical end states could just mean that no shot
    // was taken.
    EXPECT_NE(results[0][4], kickOff[4]) << "the shot moved the figure";
}
