#pragma once

#include <cstdint>
#include <random>

// The computer's dice: a Mersenne twister (whose numbers the C++ standard
// fixes) with conversions of our own, so that one seed draws the same
// numbers with any standard library on any machine.
class SeededRandom
{
public:
    explicit SeededRandom(std::uint32_t seed) : mEngine(seed) {}

    // Uniform in [0, 1).
    float unit() { return float(mEngine() >> 8) * (1.0f / 16777216.0f); }
    float between(float low, float high) { return low + (high - low) * unit(); }
    // Roughly normal with this spread (the sum of four uniform draws).
    float spread(float sigma)
    {
        const float sum = unit() + unit() + unit() + unit();
        return (sum - 2.0f) * 1.7320508f * sigma;
    }

private:
    std::mt19937 mEngine;
};
