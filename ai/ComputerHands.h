#pragma once

#include <OgreVector.h>

class MovingBody;

// The computer's mouse and keyboard: each press, motion and key goes to
// the game's own mouse and keyboard listeners as a player's would, with
// places and motion in fractions of the window.
class ComputerHands
{
public:
    // Moves the pointer to `at` and clicks the left button there.
    void clickAt(const Ogre::Vector2& at);
    // Clicks the left button where the pointer is, without moving it.
    void clickInPlace();
    // Mouse motion by `by` (the pointer stays where it is).
    void moveMouse(const Ogre::Vector2& by);
    // Presses and releases a key (classic scan code) that types `keyChar`.
    void tapKey(int key, char keyChar);

    // Where a point of the pitch shows in the window, seen by the overview
    // camera; false when it is behind the camera or off the window.
    static bool screenPoint(const Ogre::Vector3& world, Ogre::Vector2& at);
    // A point of the body's figure that a click picks that very body (its
    // middle, else higher up), seen by the overview camera; false when
    // another body hides it there.
    static bool pickPointOf(MovingBody* body, Ogre::Vector2& at);

private:
    Ogre::Vector2 mPointer{0.5f, 0.5f};
};
