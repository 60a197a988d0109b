#pragma once

#include "platform/InputSource.h"

#include "platform/InputState.h"

#include <deque>

// Input events written by a test, handed to the event processor in the
// order they were queued, as if a player had made them. It also keeps the
// polled state that unbuffered input reads: a queued key press holds its
// key down from the moment it is delivered until its release is; holdKey
// holds a key down without any event (as if its press had gone elsewhere),
// and moveMouseBy adds relative motion for the next capture.
class ScriptedInput : public InputSource
{
public:
    bool poll(InputEvent& event) override;
    void captureState(InputState& state) override;

    void keyDown(int key, char keyChar = 0);
    void keyUp(int key, char keyChar = 0);
    // A press and its release.
    void tap(int key, char keyChar = 0);

    void mouseMove(float x, float y, float relX, float relY, int heldButtons = 0);
    void mouseDown(int button, float x, float y);
    void mouseUp(int button, float x, float y);

    void closeWindow();

    // Polled state only, no events.
    void holdKey(int key);
    void releaseKey(int key);
    void releaseAllKeys();
    void moveMouseBy(int dx, int dy);
    void holdButton(int mask);
    void releaseButton(int mask);

    bool empty() const { return mQueue.empty(); }

private:
    std::deque<InputEvent> mQueue;
    InputState mState;
};
