#pragma once

#include "platform/InputEvent.h"

// Where the event processor takes its input from: the real window, or a
// script of events in tests.
class InputSource
{
public:
    virtual ~InputSource() = default;

    // Takes the next waiting event; false when none waits.
    virtual bool poll(InputEvent& event) = 0;
};
