// The aim view in the real window: nothing stands between the player and
// the aimed figure (a figure in the way at a defensive move, the net
// around a goalkeeper's camera are seen through, and the power bar shows),
// and the pointer keeps out of the view while the mouse turns the figure.

#include "app/Application.h"
#include "hud/Hud.h"
#include "input/ClearView.h"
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
#include "tests/support/OverlayRect.h"
#include "tests/support/WindowPixels.h"
#include "tests/support/WindowedGame.h"

#include <CEGUI/CEGUI.h>
#include <Ogre.h>
#include <Overlay/OgreOverlay.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Waits run four ticks a frame.
constexpr long long kMsPerFrame = 67;
const char* const kSeeThrough = "Flickpit/OminoVelato";

bool isVeiled(const std::string& name)
{
    const std::vector<std::string>& veiled = ClearView::veiled();
    return std::find(veiled.begin(), veiled.end(), name) != veiled.end();
}

std::string materialOf(const std::string& entity, unsigned part = 0)
{
    return app.mSceneMgr->getEntity(entity)->getSubEntity(part)->getMaterialName();
}

bool pointerShown()
{
    return CEGUI::System::getSingleton().getDefaultGUIContext().getMouseCursor().isVisible();
}

// Where the power bar shows in the window, in pixels.
OverlayRect powerBarOnScreen()
{
    Ogre::Camera* camera = app.mViewport->getCamera();
    const Ogre::Matrix4 toScreen = camera->getProjectionMatrix() * camera->getViewMatrix();
    const float w = float(app.mWindow->getWidth()), h = float(app.mWindow->getHeight());
    OverlayRect r;
    r.name = "power bar";
    r.left = r.top = 1e9f;
    r.right = r.bottom = -1e9f;
    for (const Ogre::Vector3& corner :
         app.mSceneMgr->getEntity("energia")->getWorldBoundingBox(true).getAllCorners())
    {
        const Ogre::Vector3 at = toScreen * corner;
        r.left = std::min(r.left, (at.x + 1) / 2 * w);
        r.right = std::max(r.right, (at.x + 1) / 2 * w);
        r.top = std::min(r.top, (1 - at.y) / 2 * h);
        r.bottom = std::max(r.bottom, (1 - at.y) / 2 * h);
    }
    return r;
}

// No box of the head-up display that is up lies over the power bar.
void expectThePowerBarClearOfTheBoxes(const std::string& stage)
{
    const OverlayRect bar = powerBarOnScreen();
    const std::pair<Ogre::Overlay*, const char*> boxes[] = {
        {app.mHud->mPanelOverlay, "Flickpit/Main"},
        {app.mHud->mRefereeOverlay, "Flickpit/ArbitroBox"},
        {app.mHud->mScoreOverlay, "Flickpit/Tabellone"},
        {app.mHud->mTurnOverlay, "Flickpit/TurnoBox"}};
    for (const auto& box : boxes)
    {
        if (box.first && box.first->isVisible())
        {
            EXPECT_FALSE(OverlayRect::of(box.second).overlaps(bar))
                << stage << ": " << OverlayRect::of(box.second) << " over " << bar;
        }
    }
}

class AimViewTest : public WindowedGameTest
{
protected:
    void SetUp() override
    {
        WindowedGameTest::SetUp();
        enterMatch("ENG");
    }

public:
    Rendering& match() { return *app.mRendering; }

    bool renderUntil(const std::function<bool()>& condition, int maxFrames = 1500)
    {
        return WindowedGameTest::renderUntil(condition, maxFrames, kMsPerFrame);
    }

    // Points at a figure of the side to play, presses, and waits for its
    // aim.
    void selectAndAim(MovingBody* figure)
    {
        clickAt(screenPointOf(figure));
        ASSERT_TRUE(renderUntilPhase(GamePhase::kAim)) << "phase " << gamePhase;
        ASSERT_EQ(app.mSelection->getBody(), figure);
        ASSERT_EQ(app.mViewport->getCamera(), app.mCameraPlayer);
    }

    // The attackers' forward runs into the ball, which stays on the pitch:
    // OpenGL keeps the turn, Direct-X is asked and answers yes.
    void startADefensiveMove()
    {
        setGoing(match().mcCentravanti, Ogre::Vector3(0.7f, 0, -3), Ogre::Vector3(0, 0, 1), 0.6f);
        ASSERT_TRUE(renderUntil([] {
            return gamePhase != GamePhase::kShot && gamePhase != GamePhase::kGoalPause;
        }));
        ASSERT_TRUE(renderFrames(2));
        ASSERT_TRUE(Questions::isOpen());
        input.tap(0, 'y');
        ASSERT_TRUE(renderFrames(2));
        ASSERT_TRUE(defensiveMove);
        ASSERT_TRUE(renderUntilPhase(GamePhase::kChooseFigure));
    }

    // Stands `body` on the pitch at this fraction of the way from the aimed
    // figure to the player camera (seen from above).
    void standInTheWay(MovingBody* body, float fraction)
    {
        app.mSceneMgr->getRootSceneNode()->_update(true, false);
        const Ogre::Vector3 aimed = app.mSelection->getBody()->getNode()->_getDerivedPosition();
        const Ogre::Vector3 eye = app.mCameraPlayer->getDerivedPosition();
        const Ogre::Vector3 spot = aimed + (eye - aimed) * fraction;
        const Ogre::Vector3 scale = match().mFieldNode->getScale();
        body->setPosition(Ogre::Vector3(spot.x / scale.x, body->getPosition().y, spot.z / scale.z));
        body->restoreOrCommit(false);
    }

    // How many pixels of the power bar show: the frame with the bar and
    // the frame without it differ there.
    int powerBarPixelsSeen(const std::string& screenshot)
    {
        Ogre::Entity* bar = app.mSceneMgr->getEntity("energia");
        bar->setVisible(true);
        EXPECT_TRUE(renderFrames(1, 0));
        const WindowPixels withBar = WindowPixels::now();
        saveScreenshot(screenshot);
        bar->setVisible(false);
        EXPECT_TRUE(renderFrames(1, 0));
        const int seen = withBar.apartFrom(WindowPixels::now());
        bar->setVisible(true);
        EXPECT_TRUE(renderFrames(1, 0));
        return seen;
    }

    // The power bar as it shows now, and as it would with `entity` drawn
    // solid in the way.
    void expectThePowerBarShowsThrough(const std::string& entity, const std::string& name)
    {
        const int seen = powerBarPixelsSeen("aim-view-" + name);
        expectThePowerBarClearOfTheBoxes(name);
        Ogre::Entity* inTheWay = app.mSceneMgr->getEntity(entity);
        std::vector<std::string> own;
        for (unsigned i = 0; i < inTheWay->getNumSubEntities(); ++i)
        {
            own.push_back(inTheWay->getSubEntity(i)->getMaterialName());
            const std::string solid = own.back() == kSeeThrough ? "Flickpit/Omino"
                                      : own.back() == "Flickpit/PortaVelata" ? "Flickpit/Porta"
                                      : own.back() == "Flickpit/ReteVelata" ? "Flickpit/Rete"
                                                                             : own.back();
            inTheWay->getSubEntity(i)->setMaterialName(solid);
        }
        const int seenSolid = powerBarPixelsSeen("aim-view-" + name + "-if-solid");
        for (unsigned i = 0; i < own.size(); ++i)
            inTheWay->getSubEntity(i)->setMaterialName(own[i]);
        std::printf("%s: power bar pixels seen %d, with %s solid %d\n", name.c_str(), seen,
                    entity.c_str(), seenSolid);
        EXPECT_GT(seen, 2000) << "the power bar shows";
        EXPECT_GT(seen, seenSolid + 500) << entity << " drawn solid would hide the bar";
    }
};
} // namespace

// At a defensive move a Direct-X figure stands close before the player
// camera: it is seen through, the power bar shows, and once the aim is
// over it is solid again. Only the look changes: the bodies stand where
// they stood.
TEST_F(AimViewTest, AFigureBeforeTheCameraIsSeenThroughAtADefensiveMove)
{
    startADefensiveMove();
    if (HasFatalFailure())
        return;
    MovingBody* defender = match().mfStopper;
    MovingBody* blocker = match().mfLibero;
    selectAndAim(defender);
    standInTheWay(blocker, 0.8f);
    ASSERT_TRUE(renderFrames(2));
    const Ogre::Vector3 blockerAt = blocker->getPosition();
    const std::string blockerName = blocker->getNode()->getAttachedObject(0)->getName();
    EXPECT_TRUE(isVeiled(blockerName));
    EXPECT_EQ(materialOf(blockerName), kSeeThrough);
    EXPECT_EQ(materialOf(defender->getNode()->getAttachedObject(0)->getName()), kSeeThrough)
        << "the aimed figure stays seen through";
    expectThePowerBarShowsThrough(blockerName, "defensive-move");
    EXPECT_EQ(blocker->getPosition(), blockerAt);

    // The defensive move is flicked: the view is the overview's again and
    // the figure in the way is solid.
    input.tap(KeyCodes::kSpace, ' ');
    ASSERT_TRUE(renderFrames(3));
    input.tap(KeyCodes::kSpace, ' ');
    ASSERT_TRUE(renderUntil([] { return gamePhase != GamePhase::kDefensiveMove &&
                                        gamePhase != GamePhase::kPower; }));
    ASSERT_TRUE(renderFrames(2));
    EXPECT_TRUE(ClearView::veiled().empty());
    EXPECT_EQ(materialOf(blockerName), "Flickpit/Omino");
    saveScreenshot("aim-view-after-defensive-move");
}

// A goalkeeper on its goal line (as every kick-off after a goal places it)
// that shoots is aimed from behind it, through its own goal: the goal is
// seen through and the power bar shows; the goal is solid again after the
// shot.
TEST_F(AimViewTest, TheNetIsSeenThroughWhenAGoalkeeperAims)
{
    MovingBody* keeper = match().mcPortiere;
    match().resetFormation();
    ASSERT_TRUE(renderFrames(1));
    clickAt(screenPointOf(keeper));
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(gamePhase, GamePhase::kKeeperQuestion);
    answerQuestion(true);
    ASSERT_TRUE(renderUntilPhase(GamePhase::kAim));
    ASSERT_TRUE(renderFrames(2));
    const Ogre::AxisAlignedBox goal =
        app.mSceneMgr->getEntity("porta1")->getWorldBoundingBox(true);
    std::printf("camera %s, goal box %s to %s\n",
                Ogre::StringConverter::toString(app.mCameraPlayer->getDerivedPosition()).c_str(),
                Ogre::StringConverter::toString(goal.getMinimum()).c_str(),
                Ogre::StringConverter::toString(goal.getMaximum()).c_str());
    EXPECT_TRUE(isVeiled("porta1"));
    EXPECT_FALSE(isVeiled("porta2"));
    for (unsigned part = 0; part < app.mSceneMgr->getEntity("porta1")->getNumSubEntities(); ++part)
        EXPECT_NE(materialOf("porta1", part).find("Velat"), std::string::npos) << part;
    expectThePowerBarShowsThrough("porta1", "goalkeeper-shot");

    input.tap(KeyCodes::kSpace, ' ');
    ASSERT_TRUE(renderFrames(3));
    input.tap(KeyCodes::kSpace, ' ');
    ASSERT_TRUE(renderUntil([] { return gamePhase == GamePhase::kShot; }));
    ASSERT_TRUE(renderFrames(1));
    EXPECT_TRUE(ClearView::veiled().empty());
    for (unsigned part = 0; part < app.mSceneMgr->getEntity("porta1")->getNumSubEntities(); ++part)
        EXPECT_EQ(materialOf("porta1", part).find("Velat"), std::string::npos) << part;
}

// The pointer shows while a click chooses something (a figure, a question's
// button, the goalkeeper's place, the menu) and hides while the mouse
// turns the aimed figure and while the power marker sweeps.
TEST_F(AimViewTest, ThePointerHidesWhileTheMouseAims)
{
    pointAt(screenPointOf(match().mcStopper));
    ASSERT_TRUE(renderFrames(2));
    EXPECT_TRUE(pointerShown()) << "picking a figure";
    saveScreenshot("aim-pointer-pick");

    selectAndAim(match().mcStopper);
    ASSERT_TRUE(renderFrames(1));
    EXPECT_FALSE(pointerShown()) << "aiming";
    input.mouseMove(0.55f, 0.5f, 0.05f, 0.0f);
    ASSERT_TRUE(renderFrames(2));
    EXPECT_FALSE(pointerShown()) << "turning the figure";
    saveScreenshot("aim-pointer-aiming");

    // The menu of Escape in the middle of the aim needs the pointer; back
    // in the aim it hides again.
    input.tap(KeyCodes::kEscape);
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(gamePhase, GamePhase::kMatchMenu);
    EXPECT_TRUE(pointerShown()) << "the menu";
    input.tap(KeyCodes::kN, 'n');
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(gamePhase, GamePhase::kAim);
    EXPECT_FALSE(pointerShown()) << "back in the aim";

    input.tap(KeyCodes::kSpace, ' ');
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(gamePhase, GamePhase::kPower);
    EXPECT_FALSE(pointerShown()) << "the power marker";
    saveScreenshot("aim-pointer-power");
    input.tap(KeyCodes::kSpace, ' ');
    ASSERT_TRUE(renderUntil([] {
        return gamePhase == GamePhase::kChooseFigure && !app.mMotion->mMoving.size();
    }));
    ASSERT_TRUE(renderFrames(2));
    EXPECT_TRUE(pointerShown()) << "the next pick";

    // The goalkeeper: the question and the placement need the pointer.
    if (app.mReferee->getAttackingTeam() != "OpenGL")
        app.mReferee->swapTurn();
    AimingRig::takeDown(Match::shown());
    Questions::hideButtons();
    ASSERT_TRUE(renderFrames(1));
    clickAt(screenPointOf(match().mcPortiere));
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(gamePhase, GamePhase::kKeeperQuestion);
    EXPECT_TRUE(pointerShown()) << "the goalkeeper question";
    saveScreenshot("aim-pointer-keeper-question");
    answerQuestion(false);
    ASSERT_TRUE(renderFrames(2));
    ASSERT_EQ(gamePhase, GamePhase::kPlaceKeeper);
    EXPECT_TRUE(pointerShown()) << "placing the goalkeeper";
}
