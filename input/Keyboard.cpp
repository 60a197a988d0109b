/*
 * Turns key presses into actions on the match and the screens. Escape goes to escape unless the
 * match is paused or the network screen is up; every other key first passes actsOn and is then
 * routed by the current game phase in dispatch. F11 acts whatever the phase, and every key also
 * goes to the GUI. The state it works through is global: gamePhase, cameraHome and ctrlHeld, and
 * the shown match, which the static shot methods hand on to PlayerMoves.
 */
#include "input/Keyboard.h"

#include "app/Application.h"
#include "app/MatchMenu.h"
#include "app/NetworkMatch.h"
#include "app/NetworkScreen.h"
#include "app/OptionsScreen.h"
#include "app/Rematch.h"
#include "app/StartScreens.h"
#include "hud/Hud.h"
#include "input/Questions.h"
#include "match/AimingRig.h"
#include "match/CameraPlacement.h"
#include "match/Decisions.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "match/PlayerMoves.h"
#include "match/Rendering.h"
#include "match/SelectedFigure.h"
#include "motion/MotionDriver.h"
#include "motion/MovingBody.h"
#include "motion/SynchronizedMovement.h"
#include "platform/GameWindow.h"
#include "platform/KeyCodes.h"
#include "rules/Referee.h"

#include <CEGUI/CEGUI.h>
#include <Ogre.h>

#include <cmath>

namespace
{
// The five views of F1-F5; the overview camera always looks at the centre.
const Ogre::Vector3 kViews[] = {
    {-30000, 15000, 25000}, // F1
    {30000, 15000, 1},      // F2
    {0, 15000, 35000},      // F3
    {0, 15000, -35000},     // F4
    {1, 35000, 0},          // F5
};

// Null while no CEGUI system exists, so no key reaches the GUI then.
CEGUI::GUIContext* guiContext()
{
    CEGUI::System* system = CEGUI::System::getSingletonPtr();
    return system ? &system->getDefaultGUIContext() : nullptr;
}

// dispatch indexes kViews with key - kF1, which gives 0 to 4 only because the codes from F1 to F5
// run consecutively; F3, for one, gives 2.
bool isCameraKey(int key)
{
    return key >= KeyCodes::kF1 && key <= KeyCodes::kF5;
}

// Places the overview camera, aims it at the centre and, if there is a viewport, shows it there.
void showOverview(const Ogre::Vector3& from)
{
    setCameraPosition(app.mCamera, from);
    cameraLookAt(app.mCamera, Ogre::Vector3::ZERO);
    if (app.mViewport)
        app.mViewport->setCamera(app.mCamera);
}
} // namespace

Keyboard::Keyboard() : mQuit(false) {}

void Keyboard::keyClicked(KeyEvent*) {}

// In a paused match or on the network screen, Escape passes actsOn (it accepts Escape) and goes on
// to dispatch, so the menu or the options screen handles it.
void Keyboard::keyPressed(KeyEvent* e)
{
    const int key = e->getKey();
    const char ch = e->getKeyChar();

    // The menu and the options take Escape themselves.
    if (key == KeyCodes::kEscape && !GamePhase::isMatchPaused(gamePhase) &&
        gamePhase != GamePhase::kNetworkScreen)
        escape();
    else if (actsOn(key, ch))
        dispatch(key, ch);

    // Full screen or back, whatever the screen shows.
    if (key == KeyCodes::kF11)
        GameWindow::setFullscreen(!GameWindow::isFullscreen());

    if (CEGUI::GUIContext* gui = guiContext())
    {
        gui->injectKeyDown(static_cast<CEGUI::Key::Scan>(key));
        gui->injectChar(static_cast<CEGUI::utf32>(static_cast<signed char>(ch)));
    }
    // Consumed in every phase, after both the game and the GUI have seen the key.
    e->consume();
}

void Keyboard::escape()
{
    // In a match with a menu, Escape opens it; on the ceremony it goes back; on a start screen, or
    // in a match without a menu, it sets mQuit.
    const bool inMatch = !GamePhase::isStartScreen(gamePhase) && gamePhase != GamePhase::kCeremony;
    if (inMatch && app.mMenu)
        app.mMenu->open();
    else if (gamePhase == GamePhase::kCeremony)
        StartScreens::backFromMatch();
    else
        mQuit = true;
}

void Keyboard::keyReleased(KeyEvent* e)
{
    // Left Control is set in dispatch only during figure choice, but cleared on any release, so
    // the hold never outlasts the key.
    if (e->getKey() == KeyCodes::kLeftControl)
        ctrlHeld = false;
    if (CEGUI::GUIContext* gui = guiContext())
        gui->injectKeyUp(static_cast<CEGUI::Key::Scan>(e->getKey()));
    e->consume();
}

// While the ball is the selection (a restart after a whistle), or before
// anything is selected, only Space, Escape, y and n act; the start screens,
// the menu, the options and the ceremony take every key.
bool Keyboard::actsOn(int key, char ch) const
{
    // With the ball selected in the aim phase, F3 is refused: the selection is the ball and F3 is
    // none of the keys or phases listed, so the view keys do nothing then.
    MovingBody* selected = app.mSelection ? app.mSelection->getBody() : nullptr;
    return (selected && selected->getKind() != "pallone") || ch == ' ' ||
           key == KeyCodes::kEscape || ch == 'y' || ch == 'n' ||
           GamePhase::isStartScreen(gamePhase) || GamePhase::isMatchPaused(gamePhase) ||
           gamePhase == GamePhase::kNetworkScreen ||
           gamePhase == GamePhase::kCeremony;
}

void Keyboard::dispatch(int key, char ch)
{
    switch (gamePhase)
    {
    case GamePhase::kChooseFigure:
        // The defensive question waits while the attacking side would
        // choose a figure.
        if (Questions::answerKey(ch))
            break;
        if (key == KeyCodes::kLeftControl)
            ctrlHeld = true;
        else if (isCameraKey(key))
            glideToView(kViews[key - KeyCodes::kF1]);
        break;
    case GamePhase::kAim:
        if (isCameraKey(key))
            cancelAim(kViews[key - KeyCodes::kF1]);
        else if (ch == ' ')
            startPowerMarker();
        break;
    case GamePhase::kPower:
        if (ch == ' ')
            shoot();
        break;
    case GamePhase::kKeeperQuestion:
        Questions::answerKey(ch);
        break;
    case GamePhase::kLanguageScreen:
    case GamePhase::kPlayersScreen:
    case GamePhase::kInstructionsScreen:
        StartScreens::keyPressed(key);
        break;
    case GamePhase::kMatchMenu:
        app.mMenu->keyPressed(key, ch);
        break;
    case GamePhase::kOptionsScreen:
        app.mOptionsScreen->keyPressed(key);
        break;
    case GamePhase::kCeremony:
        // Over the network both players must want the rematch.
        if (key == KeyCodes::kReturn && app.mNetwork)
            NetworkMatch::askForRematch();
        else if (key == KeyCodes::kReturn)
            Rematch::start();
        break;
    case GamePhase::kNetworkScreen:
        NetworkScreen::keyPressed(key, ch);
        break;
    default:
        break;
    }
}

void Keyboard::glideToView(const Ogre::Vector3& view)
{
    // The overview camera glides from where it stands to the view, and the phase moves to
    // kCameraToEnd for the movement to play out.
    cameraHome = view;
    app.mSyncMovement->begin(getCameraPosition(app.mCamera), cameraHome);
    gamePhase = GamePhase::kCameraToEnd;
}

void Keyboard::cancelAim(const Ogre::Vector3& view)
{
    // Unlike glideToView, this jumps straight to the view before the aim is given up.
    cameraHome = view;
    showOverview(cameraHome);
    giveUpAim();
}

bool Keyboard::giveUpAim()
{
    // The shot methods all act on the shown match through PlayerMoves.
    return PlayerMoves::giveUpAim(Match::shown());
}

bool Keyboard::startPowerMarker()
{
    return PlayerMoves::startPowerMarker(Match::shown());
}

int Keyboard::powerFromMarker(float markerX, bool away)
{
    return PlayerMoves::powerFromMarker(markerX, away);
}

void Keyboard::shoot()
{
    // Nothing happens once the rig is down and the marker node cleared.
    if (Ogre::SceneNode* marker = app.mRendering->mPowerMarkerNode)
        flickAt(marker->getPosition().x);
}

bool Keyboard::flickAt(float markerX)
{
    return PlayerMoves::flickAt(Match::shown(), markerX);
}

void Keyboard::launch(MovingBody* body, const Ogre::Vector3& facing, int power)
{
    PlayerMoves::launch(Match::shown(), body, facing, power);
}
