#include "tests/support/ScriptedInput.h"

bool ScriptedInput::poll(InputEvent& event)
{
    if (mQueue.empty())
        return false;
    event = mQueue.front();
    mQueue.pop_front();
    return true;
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
