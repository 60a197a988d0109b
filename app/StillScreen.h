#pragma once

// A screen where nothing changes is not drawn again. While the game waits
// for the player at this computer on one of the phases of the table below
// (a start screen, the scene waiting for a figure to be picked, a question),
// with nothing moving and the debug view idle, the rendering loop draws no
// frame: it blocks on the window until the next event (a key, pointer
// motion, a click, a close request, a new size, a part of the window
// uncovered) and meanwhile runs the simulation ticks on time, one or two at
// a time, so that nothing is owed when drawing starts again. Whatever
// moves by itself (a shot, a camera flight, the goal pause, the aim and
// the power marker, the ceremony's fireworks, the computer's move) is drawn
// every frame as before. Over the network, while the match waits for the
// other computer (its pick, aim, goalkeeper's slide or answer, or its word
// on the last shot), the screen rests too and is drawn again as soon as
// something comes from it.
class StillScreen
{
public:
    // Frames drawn after every change before the screen rests.
    static constexpr int kFramesBeforeRest = 2;

    // The phase is one in which the screen can rest (the table).
    static bool phaseMayRest(int phase);

    // Nothing on screen changes until the next input: a phase that may
    // rest, the player at this computer or the other computer to act (not
    // the computer player), no body in motion, the window not on its way back
    // from full screen, the debug view idle.
    static bool isStill();

    // After each drawn frame of the real loop: once the screen has been
    // still for kFramesBeforeRest frames, waits while it stays still and
    // returns when the next frame is to be drawn (an event waits, or a
    // tick changed the phase).
    void restAfterFrame();

    // Frames drawn since the last rest or change; for tests.
    int stillFrames() const { return mStillFrames; }

private:
    int mStillFrames = 0;
};
