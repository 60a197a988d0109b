#pragma once

#include "platform/InputEvent.h"
#include "platform/InputState.h"

// Where the event processor takes its input from: the real window, or a
// script of events in tests.
class InputSource
{
public:
    virtual ~InputSource() = default;

    // Takes the next waiting event; false when none waits.
    virtual bool poll(InputEvent& event) = 0;

    // The polled state after the events taken so far: keys held, relative
    // mouse motion since the last capture, buttons held. A source without
    // such a state reports nothing held and no motion.
    virtual void captureState(InputState& state) { state = InputState(); }
};
