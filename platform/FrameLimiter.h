#pragma once

// Keeps the rendering loop from drawing more frames than the display can
// show: after each frame it sleeps, on the game's clock, until the next one
// is due. With the display's vertical sync on, a frame already takes a
// whole refresh and the wait is nil; without it (a driver that ignores the
// setting, a virtual display), a still screen would otherwise be redrawn as
// fast as the processor allows. The simulation does not depend on it: it
// runs on its own fixed tick whatever the frame rate.
class FrameLimiter
{
public:
    // The refresh rate assumed when the display does not say.
    static constexpr int kDefaultRefreshHz = 60;

    explicit FrameLimiter(int framesPerSecond);

    // Call once after every frame: sleeps until the next frame is due. A
    // frame that ran late does not make the following ones hurry.
    void waitForNextFrame();

    double periodMs() const { return mPeriodMs; }

    // The refresh rate of the display that holds the game's window (of the
    // first display before the window opens); kDefaultRefreshHz when SDL
    // does not know it.
    static int displayRefreshRate();

private:
    double mPeriodMs;
    double mNextDueMs = 0;
    bool mStarted = false;
};
