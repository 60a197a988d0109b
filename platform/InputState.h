#pragma once

#include <bitset>

// What unbuffered (polled) input reads: which keys are held down, by their
// classic scan code, the mouse's relative motion in pixels since the last
// capture, and the mouse buttons held (masks 16 left, 32 right, 64 middle,
// 128 first extra button).
struct InputState
{
    std::bitset<256> keys;
    int relX = 0;
    int relY = 0;
    int buttons = 0;

    bool isKeyDown(int key) const { return key > 0 && key < 256 && keys.test(size_t(key)); }
};
