#pragma once

#include "platform/Clock.h"

// The machine's steady clock in milliseconds, and a real sleep.
class SteadyClock : public Clock
{
public:
    long long nowMs() override;
    void sleepMs(long long ms) override;
};
