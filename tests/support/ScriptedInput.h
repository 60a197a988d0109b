#pragma once

#include "platform/InputSource.h"

#include <deque>

// Input events written by a test, handed to the event processor in the
// order they were queued, as if a player had made them.
class ScriptedInput : public InputSource
{
public:
    bool poll(InputEvent& event) override;

    void keyDown(int key, char keyChar = 0);
    void keyUp(int key, char keyChar = 0);
    // A press and its release.
    void tap(int key, char keyChar = 0);

    void mouseMove(float x, float y, float relX, float relY, int heldButtons = 0);
    void mouseDown(int button, float x, float y);
    void mouseUp(int button, float x, float y);

    void closeWindow();

    bool empty() const { return mQueue.empty(); }

private:
    std::deque<InputEvent> mQueue;
};
