#pragma once

// SIGTERM and SIGINT (a logout, `kill`, Ctrl+C in the terminal) end the
// game with exit code 0 wherever it is.
//
// While the rendering loop runs, a signal becomes the window's quit event:
// the loop ends at its next frame and the game shuts down the way a close
// request does. Where the main thread cannot read that event — a modal box
// open (SDL's box runs an event loop of its own), the set-up, the engine's
// settings dialog, the shutdown — the process ends at once with exit code 0
// and one line on stderr: nothing of the game's state needs saving. The box
// goes too (SDL shows it from a child process, which is ended first).
//
// A small thread of its own does the work: the handler only writes the
// signal's number into a pipe that the thread reads, and every other thread
// keeps both signals blocked, so that no system call of the game is cut
// short by them. A signal that the game was started with ignored (a
// background job of a script) stays ignored.
class QuitSignals
{
public:
    // First thing in main, before any other thread starts: the threads made
    // later inherit the blocked signals.
    static void install();

    // The rendering loop starts and ends.
    static void loopStarted();
    static void loopEnded();

    // A modal box is about to open. False when a signal has already asked
    // the game to end: the box is not to be opened, the game is on its way
    // out. True otherwise; boxClosed() must follow once the box is gone.
    static bool boxOpening();
    static void boxClosed();
};
