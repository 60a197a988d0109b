/*
 * Chooses the clock every caller gets: an installed one if any, otherwise the steady clock; the
 * pointer is not owned, so an installed clock must outlive its use or be replaced with nullptr.
 */
#include "platform/Clock.h"

#include "platform/SteadyClock.h"

#include <chrono>
#include <thread>

namespace
{
SteadyClock gSteadyClock;
Clock* gInstalled = nullptr;
}

Clock& Clock::current()
{
    return gInstalled ? *gInstalled : gSteadyClock;
}

void Clock::install(Clock* clock)
{
    gInstalled = clock;
}

long long SteadyClock::nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::sleepMs(long long ms)
{
    // Zero and negative times return at once.
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
