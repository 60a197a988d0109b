#include "platform/FrameLimiter.h"

#include "platform/Clock.h"
#include "platform/GameWindow.h"

#include <SDL2/SDL.h>

namespace
{
// A refresh rate SDL reports beyond this is taken as unknown.
constexpr int kHighestRefreshHz = 1000;
}

FrameLimiter::FrameLimiter(int framesPerSecond)
    : mPeriodMs(1000.0 / (framesPerSecond > 0 ? framesPerSecond : kDefaultRefreshHz))
{
}

void FrameLimiter::waitForNextFrame()
{
    Clock& clock = Clock::current();
    const double now = double(clock.nowMs());
    if (!mStarted)
    {
        mStarted = true;
        mNextDueMs = now + mPeriodMs;
        return;
    }
    if (now < mNextDueMs)
    {
        clock.sleepMs((long long)(mNextDueMs - now));
        mNextDueMs += mPeriodMs;
    }
    else
    {
        // Late: the next frame is due a whole period from now, not at once.
        mNextDueMs = now + mPeriodMs;
    }
}

int FrameLimiter::displayRefreshRate()
{
    SDL_DisplayMode mode{};
    SDL_Window* window = GameWindow::sdlWindow();
    const bool known = window ? SDL_GetWindowDisplayMode(window, &mode) == 0
                              : SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentDisplayMode(0, &mode) == 0;
    if (!known || mode.refresh_rate <= 0 || mode.refresh_rate > kHighestRefreshHz)
        return kDefaultRefreshHz;
    return mode.refresh_rate;
}
