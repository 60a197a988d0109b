#include "input/Keyboard.h"

#include <gtest/gtest.h>

TEST(ShotPowerTest, PowerFromWhereTheMarkerStands)
{
    struct Case
    {
        float markerX;
        int home;
        int away;
    };
    // The away side's bar faces the other way, so its strong end is at
    // positive x. The marker's place is cut down to a whole number first
    // (towards minus infinity), then doubled. Beyond the ends the power is
    // held at 1 and 100.
    const Case cases[] = {
        {12.5f, 26, 74},  {-12.5f, 76, 24}, {26.0f, 1, 100}, {-26.0f, 100, 1},
        {0.0f, 50, 50},   {0.5f, 50, 50},   {-0.5f, 52, 48}, {24.9f, 2, 98},
        {-25.0f, 100, 1}, {27.3f, 1, 100},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Keyboard::powerFromMarker(c.markerX, false), c.home) << "home x " << c.markerX;
        EXPECT_EQ(Keyboard::powerFromMarker(c.markerX, true), c.away) << "away x " << c.markerX;
    }
}
