#pragma once

#include "platform/MouseListener.h"
#include "platform/MouseMotionListener.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

namespace CEGUI
{
class EventArgs;
}

class MovingBody;
class SelectedFigure;

// The mouse: pointing at a figure of the attacking side shows its card, a
// press selects it and hangs the aiming rig on it, motion then turns it (or
// slides the goalkeeper being placed). The YES and NO buttons answer the
// goalkeeper question and the defensive question. Every event also goes to
// the GUI.
class Mouse : public MouseListener, public MouseMotionListener
{
public:
    void mouseClicked(MouseEvent* e) override;
    void mouseEntered(MouseEvent* e) override;
    void mouseExited(MouseEvent* e) override;
    void mousePressed(MouseEvent* e) override;
    void mouseReleased(MouseEvent* e) override;

    // Shows the card of an attacking figure under the pointer; hides it
    // over anything that is not a figure.
    void hoverFigure(MouseEvent* e);
    // Selects the attacking figure under the pointer: a goalkeeper opens
    // the goalkeeper question, any other figure is aimed.
    void selectFigure(MouseEvent* e);
    // Chooses a figure (or the ball) of the attacking side, wherever the
    // choice comes from: false, and nothing happens, for any other body.
    bool chooseFigure(MovingBody* body);
    // The aimed figure turned to this orientation.
    static bool turnTo(const Ogre::Quaternion& orientation);
    // The goalkeeper being placed moved to this spot of the pitch, kept
    // inside its area.
    static bool placeGoalkeeperAt(const Ogre::Vector3& at);
    // Puts the goalkeeper down where it stands, unless it touches another
    // body there (false).
    static bool putGoalkeeperDown();
    void mouseMoved(MouseEvent* e) override;
    void mouseDragged(MouseEvent* e) override;
    bool yesClicked(const CEGUI::EventArgs& e);
    bool noClicked(const CEGUI::EventArgs& e);
    // Builds the aiming rig on the selection and flies the overview camera
    // to it.
    void prepareShot(SelectedFigure* selection);

    // Subscribes the two answer buttons to this listener.
    void subscribeButtons();

    // The body of the figure under the pointer, or nullptr.
    static MovingBody* pick(float x, float y);

    // How far one window-width of mouse motion turns the aimed figure at
    // first (the options may make it more, and turn the other way), and
    // slides the goalkeeper.
    static constexpr float kTurnPerWidth = 40.0f;
    static constexpr float kSlidePerWidth = 50.0f;

    // The goalkeeper's area while it is placed, pitch-local: x within
    // -10..10, z within 38..43 for the away side, -43..-38 for the home side.
    static constexpr float kKeeperMaxX = 10.0f;
    static constexpr float kKeeperNearLine = 38.0f;
    static constexpr float kKeeperGoalLine = 43.0f;
    static Ogre::Vector3 insideGoalkeeperArea(Ogre::Vector3 p, bool away);

private:
    void turnAimedFigure(MouseEvent* e);
    void slideGoalkeeper(MouseEvent* e);
    void pressWhilePlacingGoalkeeper();
};
