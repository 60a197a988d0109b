/*
 * Turns mouse events into GUI input and into the actions of each game phase. Every press, move and
 * drag moves the GUI's cursor to the pointer, and presses and releases go to the GUI as buttons.
 * Presses and moves are then routed by gamePhase: the menu, options, network and start screens get
 * the pointer's place, figure choice and hovering find a body with a ray query from the overview
 * camera, the aim phase turns the selected body, and goalkeeper placement slides and puts it down.
 * Changes to the match go through PlayerMoves on the shown match, and the yes/no buttons answer
 * the open question.
 */
#include "input/Mouse.h"

#include "app/Application.h"
#include "app/MatchMenu.h"
#include "app/NetworkScreen.h"
#include "app/OptionsScreen.h"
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
#include "motion/CollisionManager.h"
#include "motion/MovingBody.h"
#include "motion/SynchronizedMovement.h"
#include "rules/Referee.h"
#include "rules/RuleMessages.h"

#include <CEGUI/CEGUI.h>
#include <Ogre.h>
#include <Overlay/OgreOverlay.h>

#include <memory>

namespace
{
// Objects a pick looks through: the floor, the ball, the goals, the player
// camera and the fence.
const char* const kNotFigures[] = {"pavimento", "pallone", "porta1",
                                   "porta2",    "CameraPlayer", "staccionata"};



// Null while no CEGUI system exists, and every injection is skipped then.
CEGUI::GUIContext* guiContext()
{
    CEGUI::System* system = CEGUI::System::getSingletonPtr();
    return system ? &system->getDefaultGUIContext() : nullptr;
}

// BUTTON1 goes to the GUI as its right button, BUTTON2 as middle, BUTTON3 as X1; any other mask,
// none included, goes as the left button.
CEGUI::MouseButton guiButton(int mask)
{
    switch (mask)
    {
    case MouseEvent::BUTTON1_MASK:
        return CEGUI::RightButton;
    case MouseEvent::BUTTON2_MASK:
        return CEGUI::MiddleButton;
    case MouseEvent::BUTTON3_MASK:
        return CEGUI::X1Button;
    default:
        return CEGUI::LeftButton;
    }
}

// The GUI's cursor stands exactly where the pointer is, which is where a
// pick looks.
void guiPointerTo(MouseEvent* e)
{
    // The event's x and y are fractions of the surface: 0.5, 0.25 on 1280 by 720 gives 640, 180.
    // pick passes the same fractions to the camera's viewport ray.
    if (CEGUI::GUIContext* gui = guiContext())
    {
        const CEGUI::Sizef& size = gui->getSurfaceSize();
        gui->injectMousePosition(e->getX() * size.d_width, e->getY() * size.d_height);
    }
}

void guiButtonDown(MouseEvent* e)
{
    if (CEGUI::GUIContext* gui = guiContext())
        gui->injectMouseButtonDown(guiButton(e->getButtonID()));
}

// Names must match exactly.
bool isNotAFigure(const std::string& name)
{
    for (const char* skipped : kNotFigures)
        if (name == skipped)
            return true;
    return false;
}

MovingBody* bodyOf(Ogre::MovableObject* object)
{
    // Only a MovingBody* stored in the object's user Any counts; an empty Any or any other type
    // gives null.
    const Ogre::Any& any = object->getUserObjectBindings().getUserAny();
    if (!any.has_value() || any.type() != typeid(MovingBody*))
        return nullptr;
    return Ogre::any_cast<MovingBody*>(any);
}

bool isAttacking(MovingBody* body)
{
    return body->getTeam() == app.mReferee->getAttackingTeam();
}

// A press chooses a figure while its card is up. Without a display there
// is no card: the press chooses whatever attacking figure is under the
// pointer, unless a question waits for its answer.
bool mayChooseFigure()
{
    // With a HUD a press chooses only while the figure card is up.
    return app.mHud ? app.mHud->isPanelVisible() : !Questions::isOpen();
}
} // namespace

void Mouse::mouseClicked(MouseEvent*) {}
void Mouse::mouseEntered(MouseEvent*) {}
void Mouse::mouseExited(MouseEvent*) {}

// CEGUI keeps `this` in each subscriber, so this Mouse must outlive any click on those buttons.
void Mouse::subscribeButtons()
{
    app.mYesButton->subscribeEvent(CEGUI::PushButton::EventClicked,
                                   CEGUI::Event::Subscriber(&Mouse::yesClicked, this));
    app.mNoButton->subscribeEvent(CEGUI::PushButton::EventClicked,
                                  CEGUI::Event::Subscriber(&Mouse::noClicked, this));
}

// Null until the scene is built, and when nothing along the ray carries a body.
MovingBody* Mouse::pick(float x, float y)
{
    if (!app.mRendering || !app.mRendering->isSceneBuilt())
        return nullptr;
    // The boxes the query tests are those of the last scene-graph update.
    app.mSceneMgr->getRootSceneNode()->_update(true, false);
    // The deleter hands the query back to the scene manager on every way out, the early return
    // from inside the loop included; the all-ones mask lets every object be tested.
    std::unique_ptr<Ogre::RaySceneQuery, void (*)(Ogre::RaySceneQuery*)> query(
        app.mSceneMgr->createRayQuery(Ogre::Ray(), 0xFFFFFFFF),
        [](Ogre::RaySceneQuery* q) { app.mSceneMgr->destroyQuery(q); });
    // The ray starts at the overview camera, not the player camera.
    query->setRay(app.mCamera->getCameraToViewportRay(x, y));
    for (const Ogre::RaySceneQueryResultEntry& hit : query->execute())
    {
        if (!hit.movable || isNotAFigure(hit.movable->getName()))
            continue;
        // The aiming rig, particles and anything else without a body are
        // looked through as well.
        if (MovingBody* body = bodyOf(hit.movable))
            return body;
    }
    return nullptr;
}

void Mouse::mousePressed(MouseEvent* e)
{
    guiButtonDown(e);
    guiPointerTo(e);
    if (gamePhase == GamePhase::kMatchMenu)
    {
        app.mMenu->pointerPressed(e->getX(), e->getY());
    }
    else if (gamePhase == GamePhase::kOptionsScreen)
    {
        app.mOptionsScreen->pointerPressed(e->getX(), e->getY());
    }
    else if (gamePhase == GamePhase::kNetworkScreen)
    {
        NetworkScreen::pointerPressed(e->getX(), e->getY());
    }
    else if (GamePhase::isStartScreen(gamePhase))
    {
        StartScreens::pointerPressed(e->getX(), e->getY());
    }
    else if (gamePhase == GamePhase::kChooseFigure)
    {
        // In the choose-figure phase a press chooses only when mayChooseFigure allows; otherwise
        // it is ignored.
        if (mayChooseFigure())
            selectFigure(e);
    }
    else if (gamePhase == GamePhase::kPlaceKeeper)
    {
        pressWhilePlacingGoalkeeper();
    }
    e->consume();
}

void Mouse::mouseReleased(MouseEvent* e)
{
    // The release goes to the GUI only; no phase acts on it.
    if (CEGUI::GUIContext* gui = guiContext())
        gui->injectMouseButtonUp(guiButton(e->getButtonID()));
    e->consume();
}

void Mouse::mouseMoved(MouseEvent* e)
{
    guiPointerTo(e);
    switch (gamePhase)
    {
    case GamePhase::kChooseFigure:
        // While Left Control is held, hovering leaves the card as it stands.
        if (!ctrlHeld)
            hoverFigure(e);
        break;
    case GamePhase::kAim:
        turnAimedFigure(e);
        break;
    case GamePhase::kPlaceKeeper:
        slideGoalkeeper(e);
        break;
    case GamePhase::kMatchMenu:
        app.mMenu->pointerMoved(e->getX(), e->getY());
        break;
    case GamePhase::kOptionsScreen:
        app.mOptionsScreen->pointerMoved(e->getX(), e->getY());
        break;
    default:
        break;
    }
    e->consume();
}

void Mouse::mouseDragged(MouseEvent* e)
{
    // A drag repeats the button-down on each event, keeping the GUI's button held as the pointer
    // moves.
    guiButtonDown(e);
    guiPointerTo(e);
    e->consume();
}

void Mouse::hoverFigure(MouseEvent* e)
{
    // No hovering while a question waits, so the card stays as the question found it.
    if (Questions::isOpen())
        return;
    MovingBody* body = pick(e->getX(), e->getY());
    // Pointing at nothing hides the card.
    if (!body)
    {
        if (app.mHud)
            app.mHud->hidePanel();
        return;
    }
    // A figure of the defending side leaves the card as it was.
    if (isAttacking(body) && app.mHud)
        app.mHud->showFigureInfo(body->getTeam(), body->getName(), body->getSkin(),
                                 body->getRole())
            ->show();
}

void Mouse::selectFigure(MouseEvent* e)
{
    // A miss passes null on to PlayerMoves::chooseFigure.
    chooseFigure(pick(e->getX(), e->getY()));
}

bool Mouse::chooseFigure(MovingBody* body)
{
    return PlayerMoves::chooseFigure(Match::shown(), body);
}

// The selection passed in is unused; PlayerMoves reads the shown match.
void Mouse::prepareShot(SelectedFigure*)
{
    PlayerMoves::prepareShot(Match::shown());
}

void Mouse::turnAimedFigure(MouseEvent* e)
{
    MovingBody* body = app.mSelection->getBody();
    if (!body)
        return;
    // The yaw is multiplied on the right, so it turns about the body's own Y axis; with a
    // turnPerWidth of 180, a move of 0.1 turns 18 degrees.
    Ogre::Quaternion turned = body->getNode()->getOrientation();
    turned = turned * Ogre::Quaternion(Ogre::Degree(app.mOptions.turnPerWidth() * e->getRelX()),
                                       Ogre::Vector3::UNIT_Y);
    turnTo(turned);
}

bool Mouse::turnTo(const Ogre::Quaternion& orientation)
{
    return PlayerMoves::turnTo(Match::shown(), orientation);
}

Ogre::Vector3 Mouse::insideGoalkeeperArea(Ogre::Vector3 p, bool away)
{
    return PlayerMoves::insideGoalkeeperArea(p, away);
}

void Mouse::slideGoalkeeper(MouseEvent* e)
{
    // Horizontal mouse moves slide along x and vertical moves along z, both scaled by
    // kSlidePerWidth from the keeper's current local position.
    MovingBody* keeper = app.mSelection->getBody();
    if (!keeper)
        return;
    // The goalkeeper follows the mouse inside its area and stops at its
    // edges, however fast the mouse moves.
    placeGoalkeeperAt(keeper->getNode()->getPosition() +
                      Ogre::Vector3(kSlidePerWidth * e->getRelX(), 0, kSlidePerWidth * e->getRelY()));
}

bool Mouse::placeGoalkeeperAt(const Ogre::Vector3& at)
{
    return PlayerMoves::placeGoalkeeperAt(Match::shown(), at);
}

void Mouse::pressWhilePlacingGoalkeeper()
{
    putGoalkeeperDown();
}

bool Mouse::putGoalkeeperDown()
{
    return PlayerMoves::putGoalkeeperDown(Match::shown());
}

bool Mouse::yesClicked(const CEGUI::EventArgs&)
{
    Questions::answer(true);
    // Returning true tells CEGUI the click was handled.
    return true;
}

bool Mouse::noClicked(const CEGUI::EventArgs&)
{
    Questions::answer(false);
    return true;
}
