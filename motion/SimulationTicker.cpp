/*
 * Converts wall-clock milliseconds into whole simulation ticks. ticksDue measures the time since
 * its previous call and adds it to an exact carry kept in 1/60 ms. It hands out whole ticks up to
 * the per-frame limit. runFrame runs those ticks and lets a tick end the frame early, putting the
 * unrun ticks' time back into the carry.
 */
#include "motion/SimulationTicker.h"

#include "platform/Clock.h"

namespace
{
// One tick in the units of the owed time (1/60 ms).
const long long kTickUnits = 1000;
}

SimulationTicker::SimulationTicker(Clock* clock)
    : mClock(clock), mStarted(false), mLastMs(0), mOwed(0), mMaxTicksPerFrame(kMaxTicksPerFrame)
{
}

Clock& SimulationTicker::clock() const
{
    return mClock ? *mClock : Clock::current();
}

void SimulationTicker::restart()
{
    mLastMs = clock().nowMs();
    mOwed = 0;
    mStarted = true;
}

int SimulationTicker::ticksDue()
{
    if (!mStarted)
    {
        restart();
        return 0;
    }
    const long long now = clock().nowMs();
    long long elapsed = now - mLastMs;
    mLastMs = now;
    if (elapsed < 0)
        elapsed = 0;

    // One millisecond is 60 units. So 17 ms adds 1020 units: one tick runs and 20 units carry over
    // to the next frame.
    mOwed += elapsed * kTicksPerSecond;
    long long ticks = mOwed / kTickUnits;
    if (ticks > mMaxTicksPerFrame)
    {
        // A frame that took too long: run the most we allow, drop the rest.
        mOwed = 0;
        return mMaxTicksPerFrame;
    }
    mOwed -= ticks * kTickUnits;
    return int(ticks);
}

int SimulationTicker::msUntilNextTick() const
{
    if (!mStarted)
        return 0;
    long long elapsed = clock().nowMs() - mLastMs;
    if (elapsed < 0)
        elapsed = 0;
    // With 20 units owed and 5 ms elapsed, 1000 - 20 - 300 = 680 units are missing, which rounds
    // up to 12 ms.
    const long long missing = kTickUnits - mOwed - elapsed * kTicksPerSecond;
    if (missing <= 0)
        return 0;
    // Whole milliseconds, rounded up: waking early would find no tick due.
    return int((missing + kTicksPerSecond - 1) / kTicksPerSecond);
}

int SimulationTicker::runFrame(const std::function<void()>& tick)
{
    const int ticks = ticksDue();
    mHeld = false;
    for (int i = 0; i < ticks; ++i)
    {
        tick();
        if (mHeld)
        {
            mHeld = false;
            // The ticks after the one that held are still owed. A frame due 4 ticks that holds on
            // its second runs 2 and carries 2000 units.
            mOwed += (ticks - i - 1) * kTickUnits;
            return i + 1;
        }
    }
    return ticks;
}

void SimulationTicker::holdRestOfFrame()
{
    mHeld = true;
}

void SimulationTicker::setMaxTicksPerFrame(int ticks)
{
    mMaxTicksPerFrame = ticks > 0 ? ticks : kMaxTicksPerFrame;
}
