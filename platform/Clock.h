#pragma once

// The game's one time source: a steady millisecond counter and a sleep.
// The running game uses the steady clock of the machine; tests install a
// clock of their own so that they decide how much time passes.
class Clock
{
public:
    virtual ~Clock() = default;

    // Milliseconds since an arbitrary, fixed starting point; never goes back.
    virtual long long nowMs() = 0;

    // Blocks the caller for the given time (a test clock just moves on).
    virtual void sleepMs(long long ms) = 0;

    // The clock in use. Until a clock is installed this is the steady clock.
    static Clock& current();

    // Installs a clock (not owned); nullptr goes back to the steady clock.
    static void install(Clock* clock);
};
