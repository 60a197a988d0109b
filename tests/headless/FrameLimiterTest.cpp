#include "platform/FrameLimiter.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

namespace
{
// Runs `frames` frames that each take `drawMs` to draw, the limiter waiting
// after each; returns the time they took in all.
long long runFrames(ManualClock& clock, FrameLimiter& limiter, int frames, long long drawMs)
{
    const long long start = clock.nowMs();
    for (int i = 0; i < frames; ++i)
    {
        clock.advance(drawMs);
        limiter.waitForNextFrame();
    }
    return clock.nowMs() - start;
}
} // namespace

// A still screen that draws in a few milliseconds is shown at the display's
// rate, not as fast as it can be drawn; a slow frame is never made slower.
TEST(FrameLimiterTest, FramesComeAtTheDisplayRateAndSlowFramesAreNotDelayed)
{
    struct Case
    {
        int hz;
        long long drawMs;
        int frames;
        long long expectedMs; // the whole run, within a millisecond
    };
    const Case cases[] = {
        {60, 1, 600, 10000},   // a cheap frame: 60 a second
        {60, 16, 600, 10000},  // just under a refresh
        {144, 2, 1440, 10000}, // a faster display
        {30, 0, 300, 10000},
        {60, 25, 400, 10000},  // slower than the display: no waiting at all
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.hz << " Hz, " << c.drawMs << " ms a frame");
        ManualClock clock(1000);
        clock.install();
        FrameLimiter limiter(c.hz);
        limiter.waitForNextFrame(); // the first frame starts the count
        const long long took = runFrames(clock, limiter, c.frames, c.drawMs);
        EXPECT_NEAR(double(took), double(c.expectedMs), 1.0 + c.drawMs);
        if (c.drawMs * c.hz >= 1000)
        {
            EXPECT_EQ(clock.sleptMs(), 0);
        }
    }
}

// After a long frame (loading the match), the next frames are not drawn in
// a burst to catch up: the rate stays the display's.
TEST(FrameLimiterTest, ALongFrameIsNotMadeUpWithABurst)
{
    ManualClock clock(0);
    clock.install();
    FrameLimiter limiter(60);
    limiter.waitForNextFrame();
    runFrames(clock, limiter, 60, 2);
    clock.advance(500);
    limiter.waitForNextFrame();
    const int sleepsBefore = clock.sleeps();
    const long long took = runFrames(clock, limiter, 60, 2);
    EXPECT_EQ(clock.sleeps() - sleepsBefore, 60);
    EXPECT_NEAR(double(took), 1000.0, 2.0);
}

TEST(FrameLimiterTest, AnUnknownRateIsTheDefault)
{
    EXPECT_DOUBLE_EQ(FrameLimiter(0).periodMs(), 1000.0 / FrameLimiter::kDefaultRefreshHz);
    EXPECT_DOUBLE_EQ(FrameLimiter(-5).periodMs(), 1000.0 / 60);
    EXPECT_DOUBLE_EQ(FrameLimiter(144).periodMs(), 1000.0 / 144);
}
