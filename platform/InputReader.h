#pragma once

#include "platform/InputState.h"

class EventProcessor;

// The polled side of an event processor, in the terms of the engine's old
// input reader: after a capture, which keys are held down (classic scan
// codes), the mouse's relative motion in pixels and its buttons. Its
// buffered-input setting decides whether the processor still delivers key
// and mouse events to its listeners: an unbuffered kind is only polled.
class InputReader
{
public:
    explicit InputReader(EventProcessor* owner) : mOwner(owner) {}

    // Takes this frame's input: the waiting events go to the processors,
    // and the state is what it is after them. Within one frame of the
    // engine the window's input is taken once, so a second capture in the
    // same frame changes nothing.
    void capture();

    bool isKeyDown(int key) const { return mState.isKeyDown(key); }
    int getMouseRelativeX() const { return mState.relX; }
    int getMouseRelativeY() const { return mState.relY; }
    // Button n: 0 left, 1 right, 2 middle, 3 first extra button.
    bool getMouseButton(int n) const { return n >= 0 && n < 4 && (mState.buttons & (16 << n)) != 0; }

    void setBufferedInput(bool keys, bool mouse)
    {
        mBufferedKeys = keys;
        mBufferedMouse = mouse;
    }
    bool isKeyBuffered() const { return mBufferedKeys; }
    bool isMouseBuffered() const { return mBufferedMouse; }

    // Set by the event processor when it takes input.
    void setState(const InputState& state) { mState = state; }
    const InputState& state() const { return mState; }

private:
    EventProcessor* mOwner;
    InputState mState;
    bool mBufferedKeys = true;
    bool mBufferedMouse = true;
};
