#pragma once

#include <cstdint>

// One decision of a side's player, in exact values: the figure picked, the
// aim turned, the power marker started and stopped, a question answered,
// the goalkeeper slid and put down. Whoever plays the side (the player at
// this computer, the computer player, the other computer) comes to one of
// these, and the match takes it the same way (see Decisions).
struct Decision
{
    enum class Kind : std::uint8_t
    {
        kPick = 1,   // a figure (or the ball) picked: body
        kAim,        // the aimed figure's orientation: w, x, y, z
        kPowerStart, // Space: the marker starts sweeping: direction in values[0]
        kFlick,      // Space again: the marker stopped at values[0]; the flick goes
        kCancelAim,  // the aim given up for a view
        kAnswer,     // the open question answered: yes
        kKeeperAt,   // the goalkeeper being placed stands at x = values[0], z = values[1]
        kKeeperDown, // the goalkeeper put down where it stands
    };
    static constexpr std::uint8_t kFirstKind = 1;
    static constexpr std::uint8_t kLastKind = 8;

    Kind kind = Kind::kPick;
    // The body's place among the match's bodies (roster order, then the ball).
    int body = -1;
    float values[4] = {0, 0, 0, 0};
    bool yes = false;
};
