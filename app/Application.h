#pragma once

#include "app/CommandLine.h"
#include "app/Options.h"
#include "app/PlayChoice.h"

#include <string>

namespace Ogre
{
class Camera;
class Overlay;
class OverlaySystem;
class RenderTarget;
class RenderWindow;
class Root;
class SceneManager;
class Viewport;
}

namespace CEGUI
{
class OgreRenderer;
class System;
class Window;
}

class EventProcessor;
class Hud;
class Keyboard;
class MatchMenu;
class MatchView;
class OptionsScreen;
class Mouse;
class MotionDriver;
class Referee;
class Rendering;
class Seats;
class ComputerPlayer;
class NetworkPlay;
class RuleMessages;
class SelectedFigure;
class SoundManager;
class SynchronizedMovement;

// The one application object: the engine, the window, the GUI, the input
// and the screens. The fields that are the match's (the scene, the cameras,
// the referee, …) are the shown match's own (match/Match.h), under the
// names the rest of the game knows them by.
class Application
{
public:
    Application();
    ~Application();

    // Builds the engine, the window, the cameras, the GUI, the listeners and
    // every game object. False only when the configuration dialog was
    // cancelled.
    bool setup();

    // Runs the rendering loop until a frame listener ends it, at most one
    // frame per refresh of the display; a still screen is not drawn again
    // until something changes (app/StillScreen.h).
    void go();

    // The debug view shows something that changes by itself (the frame
    // statistics, a notice) or polls held keys or the mouse.
    bool debugViewNeedsEveryFrame() const;

    // Takes down the input side and the engine: the event processor, the
    // listeners, then the engine root with its window. Runs before the
    // process exits, while the engine's plug-ins are still loaded (it is
    // too late for that once static objects are being destroyed); safe to
    // call more than once.
    void shutdown();

    Ogre::Root* mRoot;
    Ogre::RenderWindow* mWindow;
    Ogre::SceneManager*& mSceneMgr;
    Ogre::Camera*& mCamera;
    Ogre::Camera*& mCameraPlayer;
    Ogre::Viewport* mViewport;
    EventProcessor* mEventProcessor;
    SynchronizedMovement*& mSyncMovement;
    Ogre::RenderTarget* mRenderTarget;
    Ogre::Overlay* mStartOverlay;
    Ogre::Overlay* mEnglishOverlay;
    int& mCameraPlayerTurned;
    CEGUI::Window* mYesButton;
    CEGUI::Window* mNoButton;
    RuleMessages*& mMessages;
    SoundManager* mSound;
    Referee*& mReferee;
    Keyboard* mKeyboard;
    Mouse* mMouse;
    Rendering*& mRendering;
    // How the shown match looks and sounds, and the window's match frame
    // listener.
    MatchView* mMatchView = nullptr;
    MotionDriver*& mMotion;
    Hud* mHud;
    CEGUI::OgreRenderer* mGuiRenderer;
    CEGUI::System* mGuiSystem;
    CEGUI::Window* mGuiSheet;
    SelectedFigure*& mSelection;
    std::string& mLanguage;
    // Who plays each side: set when the player confirms it on the start
    // screens; two players until then.
    PlayChoice mPlayChoice;

    // The engine's overlay renderer: made right after the root so that the
    // overlay scripts are parsed with the resources, removed before it.
    Ogre::OverlaySystem* mOverlaySystem;

    // Who plays each side; nullptr until the match is set up (both sides
    // are then the player's at this computer).
    Seats*& mSeats;
    // The computer player of a match against the computer, seated for its
    // side by seatPlayers; nullptr with two players.
    ComputerPlayer* mComputer;
    // The match with another computer, from hosting or joining to its end;
    // nullptr otherwise.
    NetworkPlay* mNetwork = nullptr;
    // What the command line asked of the network (--host, --join), done
    // once the language is chosen.
    CommandLine mCommandLine;

    // What the options screen sets, read from the player's folder at
    // set-up.
    Options mOptions;
    // The menu of Escape during a match, and the options screen.
    MatchMenu* mMenu;
    OptionsScreen* mOptionsScreen;

    // The overview camera back at its home behind the home end, looking at
    // the centre, with its clip distances for the pitch, on the viewport.
    void resetOverviewCamera();

    // Seats the computer for its side when the start screens chose a match
    // against it, with a fresh seed (written to the engine log, so that a
    // match can be played again).
    void seatPlayers();

    // Adds every setting of every section of "resources.cfg" in the working
    // directory as a resource location: the key is the archive type, the
    // value its path, the section the resource group. A folder location
    // that cannot be listed (a link that loops, a missing folder) is an
    // error naming it.
    static void addResourceLocations();

    // The overview camera "Camera" at its home behind the home end, looking
    // at the centre, and the player camera "CameraPlayer" that the aiming
    // rig carries, facing the away side, on mSceneMgr. Their aspect ratio
    // is left to whoever knows the viewport.
    void createCameras();

    // Lays the question buttons out for a window of this size, scaled like
    // the head-up display.
    void fitQuestionButtons(unsigned width, unsigned height);

private:
    void setupGui();
    // The "SI" and "NO" buttons that answer the match's questions.
    void createQuestionButtons();
};

extern Application app;
