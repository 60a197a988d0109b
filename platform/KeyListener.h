#pragma once

#include "platform/KeyEvent.h"

// Receives buffered key events. A press is followed by a release; a
// release of a key that was pressed is followed by a click.
class KeyListener
{
public:
    virtual ~KeyListener() = default;
    virtual void keyClicked(KeyEvent* e) = 0;
    virtual void keyPressed(KeyEvent* e) = 0;
    virtual void keyReleased(KeyEvent* e) = 0;
};
