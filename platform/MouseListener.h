/*
 * Interface for objects told of mouse button presses, releases and clicks, and of the pointer
 * entering or leaving, through a MouseEvent.
 */
#pragma once

#include "platform/MouseEvent.h"

// Receives buffered mouse button events.
class MouseListener
{
public:
    virtual ~MouseListener() = default;
    virtual void mouseClicked(MouseEvent* e) = 0;
    virtual void mouseEntered(MouseEvent* e) = 0;
    virtual void mouseExited(MouseEvent* e) = 0;
    virtual void mousePressed(MouseEvent* e) = 0;
    virtual void mouseReleased(MouseEvent* e) = 0;
};
