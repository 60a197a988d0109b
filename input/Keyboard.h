#pragma once

#include "platform/KeyListener.h"

#include <OgreVector.h>

class MovingBody;

// The keyboard: Space starts the power marker and fires the shot, F1-F5
// fly the overview camera to five views (and give up an aim not yet
// powered), y and n answer the open yes/no question, the left Control key
// holds the figure card still, the cursor keys and Return drive the start
// screens, the menu of Escape and the options; F11 switches full screen on
// and off. Escape during a match opens the menu (a second Escape quits); on
// the start screens it quits at once, and on the ceremony it goes back to
// the players screen. Return on the ceremony starts a new match. Every key
// also goes to the GUI.
class Keyboard : public KeyListener
{
public:
    Keyboard();

    void keyClicked(KeyEvent* e) override;
    void keyPressed(KeyEvent* e) override;
    void keyReleased(KeyEvent* e) override;

    // The power of a shot, 1 to 100, from where the power marker stands.
    static int powerFromMarker(float markerX, bool away);

    // The flick itself: `body` goes off along the player camera's `facing`
    // with the speed of `power`, the overview camera watches from behind
    // the attacking end, and the aiming rig comes down.
    static void launch(MovingBody* body, const Ogre::Vector3& facing, int power);

    // Space while aiming: the power marker starts sweeping.
    static bool startPowerMarker();
    // Space again: the marker stops where it stands (markerX) and the
    // selection is flicked with that power.
    static bool flickAt(float markerX);
    // The aim is given up: the rig comes down and a figure is chosen anew.
    static bool giveUpAim();

    bool mQuit;

private:
    bool actsOn(int key, char ch) const;
    void dispatch(int key, char ch);
    // Escape outside the menu and the options.
    void escape();
    void glideToView(const Ogre::Vector3& view);
    void cancelAim(const Ogre::Vector3& view);
    void shoot();
};
