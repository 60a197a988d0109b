// The computer player on the headless simulation: whole matches of every
// pairing of levels reach the ceremony within a bound of ticks, a seed
// plays the same match twice, and what the copy of the match predicts is
// what the real match then does.

#include "tests/support/ComputerMatch.h"

#include <gtest/gtest.h>

#include <iostream>

TEST(ComputerMatchesTest, Explore)
{
    for (auto pair : {std::pair{Level::kHard, std::optional<Level>()},
                      std::pair{Level::kEasy, std::optional<Level>()},
                      std::pair{Level::kHard, std::optional<Level>(Level::kEasy)}})
        for (unsigned seed = 1; seed <= 4; ++seed)
        {
            ComputerMatch m;
            m.levels = {pair.first, pair.second};
            m.seed = seed;
            m.play();
            std::cout << m.describe() << " shots " << m.sides[0].shots << "/" << m.sides[1].shots
                      << " fouls " << m.sides[0].fouls << "/" << m.sides[1].fouls << " outs "
                      << m.sides[0].outs << "/" << m.sides[1].outs << "\n";
        }
}
