#include "motion/SimulationTicker.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <random>

TEST(SimulationTickerTest, TickConstants)
{
    EXPECT_DOUBLE_EQ(SimulationTicker::kTimeStep, (1000.0 / 60) / 20);
    EXPECT_EQ(SimulationTicker::kTicksPerSecond, 60);
}

TEST(SimulationTickerTest, FramesRunTheWholeTicksTheirTimeHoldsAndCarryTheRest)
{
    ManualClock clock(5000);
    SimulationTicker ticker(&clock);
    EXPECT_EQ(ticker.ticksDue(), 0); // the first frame only starts the count

    struct Frame
    {
        long long ms;
        int ticks;
    };
    // A tick is 16 2/3 ms.
    const Frame frames[] = {
        {0, 0},
        {16, 0},  // 16 ms owed
        {1, 1},   // 17 ms: one tick, 1/3 ms carried
        {50, 3},  // 50 1/3 ms: three ticks
        {66, 3},  // 66 1/3: three, 16 1/3 carried
        {1, 1},   // 17 1/3: one
        {67, 4},  // 67 2/3: four, 1 ms carried
        {100, 4}, // more than four ticks: four, and the rest is dropped
        {16, 0},  // nothing carried from the long frame
        {1, 1},
        {3, 0},
        {3, 0},
        {3, 0},
        {3, 0},
        {3, 0},
        {3, 1},   // six short frames make a tick
    };
    int i = 0;
    for (const Frame& f : frames)
    {
        clock.advance(f.ms);
        EXPECT_EQ(ticker.ticksDue(), f.ticks) << "frame " << i << " of " << f.ms << " ms";
        ++i;
    }
}

TEST(SimulationTickerTest, TicksKeepPaceWithTheClockOverALongRun)
{
    ManualClock clock;
    SimulationTicker ticker(&clock);
    ticker.restart();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> frameMs(0, 60); // never more than four ticks
    long long totalMs = 0;
    long long ticks = 0;
    for (int i = 0; i < 5000; ++i)
    {
        const int ms = frameMs(random);
        clock.advance(ms);
        totalMs += ms;
        const int due = ticker.ticksDue();
        ASSERT_GE(due, 0);
        ASSERT_LE(due, 4);
        ticks += due;
    }
    EXPECT_EQ(ticks, totalMs * 60 / 1000);
}

TEST(SimulationTickerTest, ReadsTheInstalledClockAndIgnoresAClockGoingBack)
{
    ManualClock clock(100);
    clock.install();
    SimulationTicker ticker;
    int runs = 0;
    EXPECT_EQ(ticker.runFrame([&] { ++runs; }), 0);
    clock.advance(50);
    EXPECT_EQ(ticker.runFrame([&] { ++runs; }), 3);
    EXPECT_EQ(runs, 3);

    clock.set(20);
    EXPECT_EQ(ticker.ticksDue(), 0);
    clock.advance(17);
    EXPECT_EQ(ticker.ticksDue(), 1);
}

TEST(SimulationTickerTest, AHeldFrameLeavesItsRemainingTicksOwed)
{
    ManualClock clock;
    SimulationTicker ticker(&clock);
    ticker.restart();
    int runs = 0;
    clock.advance(67); // four ticks and 1/3 ms
    EXPECT_EQ(ticker.runFrame([&] {
        if (++runs == 1)
            ticker.holdRestOfFrame();
    }),
              1);
    // The next frame, with no time of its own, runs the three held ticks;
    // a hold in its last tick leaves nothing owed but the carry.
    EXPECT_EQ(ticker.runFrame([&] {
        if (++runs == 4)
            ticker.holdRestOfFrame();
    }),
              3);
    clock.advance(17); // 17 1/3 ms with the carry
    EXPECT_EQ(ticker.runFrame([&] { ++runs; }), 1);
    EXPECT_EQ(runs, 5);
}

TEST(SimulationTickerTest, TellsTheTimeUntilTheNextTick)
{
    ManualClock clock(5000);
    SimulationTicker ticker(&clock);
    EXPECT_EQ(ticker.msUntilNextTick(), 0) << "not started";
    ticker.ticksDue();
    EXPECT_EQ(ticker.msUntilNextTick(), 17); // 16 2/3 ms, rounded up
    clock.advance(10);
    EXPECT_EQ(ticker.msUntilNextTick(), 7);
    clock.advance(7);
    EXPECT_EQ(ticker.msUntilNextTick(), 0);
    EXPECT_EQ(ticker.ticksDue(), 1);
    // 1/3 ms carried: the next tick is due 16 1/3 ms on.
    EXPECT_EQ(ticker.msUntilNextTick(), 17);
    clock.advance(16);
    EXPECT_EQ(ticker.msUntilNextTick(), 1);
}
