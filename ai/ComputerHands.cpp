/*
 * Sends made-up mouse and key events to the game's listeners at window-fraction positions, and
 * remembers the pointer between calls so that motion deltas stay consistent. Each action does
 * nothing when the application has no mouse or keyboard. pickPointOf projects a body's box through
 * the overview camera and uses Mouse::pick to confirm the hit.
 */
#include "ai/ComputerHands.h"

#include "app/Application.h"
#include "input/Keyboard.h"
#include "input/Mouse.h"
#include "motion/MovingBody.h"
#include "platform/KeyEvent.h"
#include "platform/MouseEvent.h"

#include <Ogre.h>

namespace
{
constexpr int kLeftButton = MouseEvent::BUTTON0_MASK;
// The heights of a figure's box, bottom to top, tried for a click.
constexpr float kPickHeights[] = {0.5f, 0.75f, 0.9f, 0.3f};
} // namespace

void ComputerHands::clickAt(const Ogre::Vector2& at)
{
    if (!app.mMouse)
        return;
    // The motion carries the step from the last pointer position: going from (0.5, 0.5) to (0.7,
    // 0.4) gives (0.2, -0.1).
    MouseEvent motion(at.x, at.y, at.x - mPointer.x, at.y - mPointer.y, 0);
    mPointer = at;
    app.mMouse->mouseMoved(&motion);
    clickInPlace();
}

void ComputerHands::clickInPlace()
{
    if (!app.mMouse)
        return;
    const Ogre::Vector2 at = mPointer;
    MouseEvent press(at.x, at.y, 0, 0, kLeftButton);
    app.mMouse->mousePressed(&press);
    MouseEvent release(at.x, at.y, 0, 0, kLeftButton);
    app.mMouse->mouseReleased(&release);
    MouseEvent click(at.x, at.y, 0, 0, kLeftButton);
    app.mMouse->mouseClicked(&click);
}

void ComputerHands::moveMouse(const Ogre::Vector2& by)
{
    if (!app.mMouse)
        return;
    MouseEvent motion(mPointer.x, mPointer.y, by.x, by.y, 0);
    app.mMouse->mouseMoved(&motion);
}

void ComputerHands::tapKey(int key, char keyChar)
{
    if (!app.mKeyboard)
        return;
    KeyEvent press(key, keyChar);
    app.mKeyboard->keyPressed(&press);
    KeyEvent release(key, keyChar);
    app.mKeyboard->keyReleased(&release);
    KeyEvent click(key, keyChar);
    app.mKeyboard->keyClicked(&click);
}

bool ComputerHands::screenPoint(const Ogre::Vector3& world, Ogre::Vector2& at)
{
    // In view space the camera looks down negative z, so a point with z of zero or more is at or
    // behind it.
    const Ogre::Vector3 eye = app.mCamera->getViewMatrix() * world;
    if (eye.z >= 0)
        return false;
    const Ogre::Vector3 ndc = app.mCamera->getProjectionMatrix() * eye;
    // Maps -1..1 to 0..1 with y flipped so that the top is 0: ndc (0, 0) gives (0.5, 0.5), and ndc
    // (1, 1) gives (1, 0).
    at = Ogre::Vector2((ndc.x + 1) / 2, (1 - ndc.y) / 2);
    return at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1;
}

bool ComputerHands::pickPointOf(MovingBody* body, Ogre::Vector2& at)
{
    // Updates the scene graph so that the bounding box reflects bodies moved since the last frame.
    app.mSceneMgr->getRootSceneNode()->_update(true, false);
    const Ogre::AxisAlignedBox box =
        body->getNode()->getAttachedObject(0)->getWorldBoundingBox(true);
    for (float height : kPickHeights)
    {
        Ogre::Vector3 point = box.getCenter();
        point.y = box.getMinimum().y + height * box.getSize().y;
        if (screenPoint(point, at) && Mouse::pick(at.x, at.y) == body)
            return true;
    }
    return false;
}
