#pragma once

#include "platform/Clock.h"

// A clock for tests: its time moves only when the test says so, and a
// sleep just moves it on. install() makes it the game's clock until it is
// destroyed (or uninstall() is called).
class ManualClock : public Clock
{
public:
    explicit ManualClock(long long startMs = 0);
    ~ManualClock() override;

    long long nowMs() override;
    // Moves the time on by `ms` (nothing for 0 or less), as a real sleep would.
    void sleepMs(long long ms) override;

    void advance(long long ms);
    void set(long long nowMs);

    // Total of all sleeps asked for, and how many there were.
    long long sleptMs() const { return mSleptMs; }
    int sleeps() const { return mSleeps; }

    void install();
    void uninstall();

private:
    long long mNowMs;
    long long mSleptMs = 0;
    int mSleeps = 0;
    bool mInstalled = false;
};
