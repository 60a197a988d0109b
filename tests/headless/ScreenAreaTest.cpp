/*
 * Checks ScreenArea::placeWindow, which fits a window of a wanted size into a usable screen area.
 * A window that fits is kept at its size and centred. A window that does not fit is scaled down to
 * keep its shape and centred on the axis that has room left. A table gives each area, the wanted
 * size and the exact window expected. Every result is also checked to lie inside the area and to
 * keep the requested shape to within a pixel.
 */
#include "platform/ScreenArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace
{
// Areas are written as {x, y, width, height}, the order describe prints them in.
struct Placement
{
    const char* what;
    ScreenArea usable;
    int wantedWidth, wantedHeight;
    ScreenArea expected;
};

// Formats a window for failure messages as its width by height, then its corner.
std::string describe(const ScreenArea& a)
{
    return std::to_string(a.width) + "x" + std::to_string(a.height) + " at (" +
           std::to_string(a.x) + ", " + std::to_string(a.y) + ")";
}

// clang-format off
const Placement kPlacements[] = {
    {"fits, centred",                 {0, 0, 1280, 1024},   1024,  768, {128, 128, 1024, 768}},
    {"fits exactly",                  {0, 0, 800, 600},      800,  600, {0, 0, 800, 600}},
    {"same shape, smaller screen",    {0, 0, 800, 600},     1024,  768, {0, 0, 800, 600}},
    {"wider than the screen",         {0, 0, 800, 600},     1280,  720, {0, 75, 800, 450}},
    {"taller than the screen",        {0, 0, 800, 600},      768, 1024, {175, 0, 450, 600}},
    {"too high only, a panel above",  {0, 30, 1024, 738},   1024,  768, {20, 30, 984, 738}},
    {"one pixel too wide",            {0, 0, 1024, 768},    1025,  768, {0, 0, 1024, 767}},
    {"on a second display",           {1920, 0, 800, 600},  1024,  768, {1920, 0, 800, 600}},
    {"the largest size asked for",    {0, 0, 800, 600},    16384, 16384, {100, 0, 600, 600}},
};
// clang-format on
} // namespace

TEST(ScreenAreaTest, AWindowThatDoesNotFitKeepsItsShapeAndIsCentred)
{
    for (const Placement& p : kPlacements)
    {
        SCOPED_TRACE(p.what);
        // Worked example: 1280x720 in 800x600 scales by 800/1280 to 800x450, centred down by (600
        // - 450) / 2 = 75. With a 30-pixel panel above, 1024x768 in 1024x738 becomes 984x738 at x
        // = (1024 - 984) / 2 = 20, y = 30.
        const ScreenArea window = p.usable.placeWindow(p.wantedWidth, p.wantedHeight);
        EXPECT_EQ(window.x, p.expected.x) << describe(window);
        EXPECT_EQ(window.y, p.expected.y) << describe(window);
        EXPECT_EQ(window.width, p.expected.width) << describe(window);
        EXPECT_EQ(window.height, p.expected.height) << describe(window);
        // Inside the usable area, and of the shape asked for to the pixel.
        EXPECT_GE(window.x, p.usable.x);
        EXPECT_GE(window.y, p.usable.y);
        EXPECT_LE(window.x + window.width, p.usable.x + p.usable.width);
        EXPECT_LE(window.y + window.height, p.usable.y + p.usable.height);
        // Cross-multiplying compares the two shapes without division, and doing it in 64 bits
        // keeps the products from overflowing int. Rounding one side to whole pixels can shift the
        // difference by up to the larger wanted side. For example, 1025x768 placed as 1024x767
        // gives 1024*768 - 767*1025 = 257, which is below 1025.
        const long long across = (long long)window.width * p.wantedHeight;
        const long long down = (long long)window.height * p.wantedWidth;
        EXPECT_LE(std::llabs(across - down), (long long)std::max(p.wantedWidth, p.wantedHeight))
            << describe(window);
    }
}
