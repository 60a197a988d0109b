#pragma once

#include <vector>

class EventProcessor;
class InputSource;
struct InputEvent;
struct InputState;

// The game window's input, shared by every started event processor that
// has no source of its own: once per engine frame the waiting events are
// taken from the window (or from the source a test installs) and the
// polled state is captured; then every started processor, in the order in
// which they were started, gets all of those events and that state.
class WindowInput
{
public:
    // Replaces the window's input (not owned); nullptr goes back to the
    // SDL window's event queue.
    static void setSource(InputSource* source);
    static InputSource& source();

    // Started processors, in start order.
    static void add(EventProcessor* processor);
    static void remove(EventProcessor* processor);

    // Takes and fans out the waiting input, at most once per engine frame
    // (every time when there is no engine root). Frames are told apart by
    // the root's next frame number, so a call between two frames counts
    // for the frame that follows.
    static void pumpForFrame();

    // Takes and fans out what waits now, whatever the frame.
    static void pump();
};
