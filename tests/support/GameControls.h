#pragma once

#include <OgreVector.h>

class MovingBody;

// What the scripted player does to a running match, the same whether the
// match runs in the real window (WindowedGameTest: scripted input the
// window's event processor delivers at the next frame) or without one
// (HeadlessGame: calls into the game's mouse and keyboard listeners, then
// simulation ticks). Pointer places and motion are fractions of the
// window's width and height.
class GameControls
{
public:
    virtual ~GameControls() = default;

    // Moves the pointer to `at` and clicks the left button there.
    virtual void clickAt(const Ogre::Vector2& at) = 0;
    // Clicks the left button with the pointer at `at`, without moving it.
    virtual void clickInPlace(const Ogre::Vector2& at) = 0;
    // Mouse motion by `by`, the pointer reported at `at`.
    virtual void moveMouse(const Ogre::Vector2& at, const Ogre::Vector2& by) = 0;
    // Presses and releases a key (classic scan code) that types `keyChar`.
    virtual void tapKey(int key, char keyChar) = 0;
    // Clicks YES or NO on the open question.
    virtual void answerQuestion(bool yes) = 0;
    // One frame: the game's clock moves on by `ms` and the match runs the
    // simulation ticks that time holds. False once the game loop has ended.
    virtual bool runFrame(long long ms) = 0;

    // Where a world point shows in the window, seen by the overview camera.
    static Ogre::Vector2 screenPoint(const Ogre::Vector3& world);
    // The middle of a body's figure on screen.
    static Ogre::Vector2 screenPointOf(MovingBody* body);
};
