#pragma once

#include <functional>

class Clock;

// Paces the match's simulation in fixed ticks of 1/60 s, whatever the frame
// rate. Each rendered frame runs as many whole ticks as the real time since
// the previous frame holds, at most four; the rest of a tick carries over to
// the next frame, and time beyond four ticks is dropped, so a slow machine
// plays the match slower but never differently.
class SimulationTicker
{
public:
    static constexpr int kTicksPerSecond = 60;
    static constexpr int kMaxTicksPerFrame = 4;
    // The time step of every tick: its milliseconds in units of 20.
    static constexpr double kTimeStep = (1000.0 / kTicksPerSecond) / 20.0;

    // Reads `clock`, not owned; without one, whatever Clock::current() is
    // at each call.
    explicit SimulationTicker(Clock* clock = nullptr);

    // Counts from now with nothing owed; the first frame starts it as well.
    void restart();

    // The whole ticks the current frame runs (0 to kMaxTicksPerFrame), for
    // the time since the previous call.
    int ticksDue();

    // The milliseconds from now until the next whole tick is due (0 when
    // one is due already, or the ticker has not started).
    int msUntilNextTick() const;

    // ticksDue, running `tick` that many times; returns the ticks run.
    int runFrame(const std::function<void()>& tick);

    // Called from a running tick: the frame runs no more ticks after it,
    // and the time of the ticks it leaves stays owed to the next frame. A
    // driver that must act between two exact ticks (input that is to land
    // on the same tick at any frame rate) stops the frame there.
    void holdRestOfFrame();

    // How many ticks one frame may run at most; kMaxTicksPerFrame unless a
    // test wants a match to pass in fewer drawn frames.
    void setMaxTicksPerFrame(int ticks);

private:
    Clock& clock() const;

    Clock* mClock;
    bool mStarted;
    long long mLastMs;
    // Time owed to the simulation, in 1/60 ms: one tick is 1000 of them, so
    // the carry is exact.
    long long mOwed;
    int mMaxTicksPerFrame;
    bool mHeld = false;
};
