#pragma once

#include <vector>

// The game window's pixels as they are drawn now: RGB, row by row from the
// top.
struct WindowPixels
{
    unsigned width = 0;
    unsigned height = 0;
    std::vector<unsigned char> rgb;

    static WindowPixels now();

    // The pixel at a column and a row of the window.
    const unsigned char* at(unsigned x, unsigned y) const
    {
        return &rgb[(std::size_t(y) * width + x) * 3];
    }

    // Pixels whose colour differs by more than a little from another
    // frame's.
    int apartFrom(const WindowPixels& other) const;
};
