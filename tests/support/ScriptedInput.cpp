/*
 * Queues test-written events and hands them out one per poll, front first. Delivering a key or
 * button press or release also updates the polled state that captureState copies out. Queuing an
 * event changes no state; only its delivery does. Relative motion from moveMouseBy adds up until
 * the next capture, which reports it and then zeroes it.
 */
#include "tests/support/ScriptedInput.h"

bool ScriptedInput::poll(InputEvent& event)
{
    if (mQueue.empty())
        return false;
    event = mQueue.front();
    mQueue.pop_front();
    switch (event.type)
    {
    case InputEvent::KeyDown: holdKey(event.key); break;
    case InputEvent::KeyUp: releaseKey(event.key); break;
    case InputEvent::MouseDown: holdButton(event.button); break;
    case InputEvent::MouseUp: releaseButton(event.button); break;
    default: break;
    }
    return true;
}

void ScriptedInput::captureState(InputState& state)
{
    state = mState;
    mState.relX = 0;
    mState.relY = 0;
}

void ScriptedInput::holdKey(int key)
{
    // Keys outside 1 to 255 are ignored, so key 0 and codes past the bitset leave the state as it
    // is.
    if (key > 0 && key < 256)
        mState.keys.set(size_t(key));
}

void ScriptedInput::releaseKey(int key)
{
    if (key > 0 && key < 256)
        mState.keys.reset(size_t(key));
}

void ScriptedInput::releaseAllKeys()
{
    mState.keys.reset();
}

void ScriptedInput::moveMouseBy(int dx, int dy)
{
    mState.relX += dx;
    mState.relY += dy;
}

void ScriptedInput::holdButton(int mask)
{
    // Buttons are bit masks: holding 1 and then 2 gives 3, and releasing 1 leaves 2.
    mState.buttons |= mask;
}

void ScriptedInput::releaseButton(int mask)
{
    mState.buttons &= ~mask;
}

void ScriptedInput::keyDown(int key, char keyChar)
{
    InputEvent e;
    e.type = InputEvent::KeyDown;
    e.key = key;
    e.keyChar = keyChar;
    mQueue.push_back(e);
}

void ScriptedInput::keyUp(int key, char keyChar)
{
    InputEvent e;
    e.type = InputEvent::KeyUp;
    e.key = key;
    e.keyChar = keyChar;
    mQueue.push_back(e);
}

void ScriptedInput::tap(int key, char keyChar)
{
    keyDown(key, keyChar);
    keyUp(key, keyChar);
}

void ScriptedInput::mouseMove(float x, float y, float relX, float relY, int heldButtons)
{
    InputEvent e;
    e.type = InputEvent::MouseMove;
    e.x = x;
    e.y = y;
    e.relX = relX;
    e.relY = relY;
    // The held buttons travel in the event's button field; a move changes no polled state.
    e.button = heldButtons;
    mQueue.push_back(e);
}

void ScriptedInput::mouseDown(int button, float x, float y)
{
    InputEvent e;
    e.type = InputEvent::MouseDown;
    e.button = button;
    e.x = x;
    e.y = y;
    mQueue.push_back(e);
}

void ScriptedInput::mouseUp(int button, float x, float y)
{
    InputEvent e;
    e.type = InputEvent::MouseUp;
    e.button = button;
    e.x = x;
    e.y = y;
    mQueue.push_back(e);
}

void ScriptedInput::closeWindow()
{
    InputEvent e;
    e.type = InputEvent::CloseRequest;
    mQueue.push_back(e);
}
