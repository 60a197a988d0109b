#pragma once

#include "platform/MouseEvent.h"

// Receives buffered mouse motion: a move with no button held, or a drag
// with at least one held (the button id is then the held buttons' masks).
class MouseMotionListener
{
public:
    virtual ~MouseMotionListener() = default;
    virtual void mouseMoved(MouseEvent* e) = 0;
    virtual void mouseDragged(MouseEvent* e) = 0;
};
