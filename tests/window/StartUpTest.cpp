/*
 * Checks, on the shared WindowedGameTest fixture, what the game looks like right after start-up
 * and how its rendering loop can end. Each test reads the state the fixture's set-up leaves: match
 * flags, both cameras, the window and render system, the visible overlays, and the GUI sheet,
 * cursor and font. The later tests drive frames with renderFrames, which returns true while the
 * loop goes on, and feed Escape, other keys or a window close through input before the next frame.
 */
#include "app/Application.h"
#include "match/CameraPlacement.h"
#include "input/Keyboard.h"
#include "match/MatchState.h"
#include "platform/EventProcessor.h"
#include "platform/GameWindow.h"
#include "platform/KeyCodes.h"
#include "match/SelectedFigure.h"
#include "motion/MotionDriver.h"
#include "rules/Referee.h"
#include "sound/SoundManager.h"
#include "tests/support/WindowedGame.h"

#include <CEGUI/CEGUI.h>
#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>
#include <SDL2/SDL.h>

#include <filesystem>

using StartUpTest = WindowedGameTest;

TEST_F(StartUpTest, LeavesTheMatchStateOfTheLanguageScreen)
{
    EXPECT_EQ(gamePhase, 30);
    EXPECT_EQ(app.mLanguage, "ITA");
    EXPECT_TRUE(keeperDefends);
    EXPECT_FALSE(defensiveMove);
    EXPECT_FALSE(matchOver);
    EXPECT_FALSE(ctrlHeld);
    // The home position and both cameras must agree, so a view chosen before any glide starts from
    // the same point.
    EXPECT_EQ(cameraHome, Ogre::Vector3(0, 15000, -35000));
    EXPECT_EQ(getCameraPosition(app.mCamera), Ogre::Vector3(0, 15000, -35000));
    EXPECT_EQ(getCameraPosition(app.mCameraPlayer), Ogre::Vector3(0, 15000, -35000));
    EXPECT_EQ(app.mCameraPlayerTurned, 0);
    EXPECT_EQ(app.mCamera->getName(), "Camera");
    EXPECT_EQ(app.mCameraPlayer->getName(), "CameraPlayer");
    EXPECT_FLOAT_EQ(app.mCamera->getNearClipDistance(), 1.0f);
    EXPECT_FLOAT_EQ(app.mCamera->getFarClipDistance(), 80000.0f);
    EXPECT_EQ(app.mViewport->getCamera(), app.mCamera);
    // Rendering targets the window itself, not a separate texture.
    EXPECT_EQ(app.mRenderTarget, app.mWindow);
    EXPECT_EQ(app.mSceneMgr->getAmbientLight(), Ogre::ColourValue(1, 1, 1, 1));
    EXPECT_NE(app.mSelection, nullptr);
    EXPECT_EQ(app.mSelection->getBody(), nullptr);
    // ASSERT stops the test here, so the members of a null pointer are never read on the next
    // line.
    ASSERT_NE(app.mMotion, nullptr);
    EXPECT_TRUE(app.mMotion->mMoving.empty());
    ASSERT_NE(app.mSyncMovement, nullptr);
    ASSERT_NE(app.mReferee, nullptr);
    EXPECT_EQ(app.mReferee->getAttackingTeam(), "OpenGL");
    ASSERT_NE(app.mSound, nullptr);
    EXPECT_FALSE(app.mSound->mGoalLoaded);
    EXPECT_FALSE(app.mKeyboard->mQuit);
}

TEST_F(StartUpTest, OpensTheWindowWithTheRestoredConfiguration)
{
    EXPECT_STREQ(SDL_GetWindowTitle(GameWindow::sdlWindow()), "FlickpitArena");
    EXPECT_EQ(app.mWindow->getWidth(), 1024u);
    EXPECT_EQ(app.mWindow->getHeight(), 768u);
    EXPECT_FALSE(app.mWindow->isFullScreen());
    EXPECT_EQ(app.mRoot->getRenderSystem()->getName(), "OpenGL Rendering Subsystem");
    // Three frames with no input must all keep the loop going.
    EXPECT_TRUE(renderFrames(3));
}

TEST_F(StartUpTest, ShowsOnlyTheItalianLanguageScreen)
{
    ASSERT_NE(app.mStartOverlay, nullptr);
    ASSERT_NE(app.mEnglishOverlay, nullptr);
    EXPECT_EQ(app.mStartOverlay->getName(), "Flickpit/Menu4");
    EXPECT_EQ(app.mEnglishOverlay->getName(), "Flickpit/Menu");
    std::vector<std::string> visible;
    // Walks every overlay the manager knows and keeps the visible ones in the order it yields
    // them, so an extra visible overlay or a different order makes the comparison below fail.
    auto it = Ogre::OverlayManager::getSingleton().getOverlayIterator();
    while (it.hasMoreElements())
    {
        Ogre::Overlay* o = it.getNext();
        if (o->isVisible())
            visible.push_back(o->getName());
    }
    // The language screen, and at its foot the key line of the options.
    EXPECT_EQ(visible, (std::vector<std::string>{"Flickpit/Menu4", "Flickpit/Tasti"}));
}

TEST_F(StartUpTest, InstallsTheGuiSheetCursorAndFont)
{
    CEGUI::GUIContext& gui = CEGUI::System::getSingleton().getDefaultGUIContext();
    ASSERT_NE(gui.getRootWindow(), nullptr);
    EXPECT_EQ(gui.getRootWindow(), app.mGuiSheet);
    EXPECT_EQ(gui.getRootWindow()->getName(), "Sheet");
    EXPECT_EQ(gui.getRootWindow()->getType(), "DefaultWindow");
    ASSERT_NE(gui.getMouseCursor().getImage(), nullptr);
    EXPECT_EQ(gui.getMouseCursor().getImage()->getName(), "TaharezLook/MouseArrow");
    ASSERT_NE(gui.getDefaultFont(), nullptr);
    EXPECT_EQ(gui.getDefaultFont()->getName(), "Tahoma-12");
    EXPECT_TRUE(CEGUI::SchemeManager::getSingleton().isDefined("TaharezLook"));
}

TEST_F(StartUpTest, EscapeEndsTheRenderingLoopAtTheEndOfTheFrame)
{
    // Two frames first, so the loop is already running when the key arrives.
    EXPECT_TRUE(renderFrames(2));
    input.tap(KeyCodes::kEscape);
    // The tap is handled during this frame, which still completes and then reports the end by
    // returning false.
    EXPECT_FALSE(renderFrames(1));
    EXPECT_TRUE(app.mKeyboard->mQuit);
}

TEST_F(StartUpTest, OtherKeysDoNotEndTheLoop)
{
    // Keys with and without a text character are tapped, and none of them may set mQuit.
    input.tap(KeyCodes::kSpace, ' ');
    input.tap(KeyCodes::kReturn);
    input.tap(KeyCodes::kY, 'y');
    EXPECT_TRUE(renderFrames(3));
    EXPECT_FALSE(app.mKeyboard->mQuit);
}

TEST_F(StartUpTest, ClosingTheWindowEndsTheRenderingLoop)
{
    EXPECT_TRUE(renderFrames(1));
    input.closeWindow();
    // The close event is read during this frame, and the loop stops after it.
    EXPECT_FALSE(renderFrames(1));
    EXPECT_TRUE(app.mEventProcessor->isWindowClosed());
}

TEST_F(StartUpTest, RendersTheFirstScreen)
{
    EXPECT_TRUE(renderFrames(5));
    // saveScreenshot returns the path of the file it wrote, and only that file's existence is
    // checked, not what it shows.
    const std::string shot = saveScreenshot("start-up");
    EXPECT_TRUE(std::filesystem::exists(shot));
}
