/*
 * Finds where a window of a requested size opens inside this area. A window that is too big
 * shrinks to the same shape, and the result is centred.
 */
#include "platform/ScreenArea.h"

#include <algorithm>
#include <cstdint>

ScreenArea ScreenArea::placeWindow(int windowWidth, int windowHeight) const
{
    ScreenArea window;
    window.width = windowWidth;
    window.height = windowHeight;
    if (width > 0 && height > 0 && (windowWidth > width || windowHeight > height))
    {
        // The side that overflows more decides; the other keeps the shape,
        // rounded down so that it fits too.
        const std::int64_t byWidth = std::int64_t(windowHeight) * width / windowWidth;
        const std::int64_t byHeight = std::int64_t(windowWidth) * height / windowHeight;
        // Example: area 1920x1080 and window 2560x1600. byWidth = 1600*1920/2560 = 1200, which is
        // above 1080, so the height decides: width 2560*1080/1600 = 1728, height 1080, x offset
        // (1920-1728)/2 = 96.
        if (byWidth <= height)
        {
            window.width = width;
            window.height = int(std::max<std::int64_t>(byWidth, 1));
        }
        else
        {
            window.width = int(std::max<std::int64_t>(byHeight, 1));
            window.height = height;
        }
    }
    window.x = x + (width - window.width) / 2;
    window.y = y + (height - window.height) / 2;
    return window;
}
