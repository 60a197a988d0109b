/*
 * A test clock whose time moves only through advance, set and sleepMs. sleepMs counts every call
 * but adds only positive lengths. install makes it the current Clock, and destruction uninstalls
 * it.
 */
#include "tests/support/ManualClock.h"

ManualClock::ManualClock(long long startMs) : mNowMs(startMs)
{
}

ManualClock::~ManualClock()
{
    uninstall();
}

long long ManualClock::nowMs()
{
    return mNowMs;
}

void ManualClock::sleepMs(long long ms)
{
    ++mSleeps;
    if (ms <= 0)
        return;
    mSleptMs += ms;
    mNowMs += ms;
}

void ManualClock::advance(long long ms)
{
    if (ms > 0)
        mNowMs += ms;
}

void ManualClock::set(long long nowMs)
{
    mNowMs = nowMs;
}

void ManualClock::install()
{
    Clock::install(this);
    mInstalled = true;
}

void ManualClock::uninstall()
{
    // The global clock is cleared only if it is still this one, so a clock installed later is left
    // alone.
    if (mInstalled && &Clock::current() == this)
        Clock::install(nullptr);
    mInstalled = false;
}
