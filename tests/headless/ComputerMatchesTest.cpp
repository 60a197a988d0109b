#include "tests/support/ComputerMatch.h"
#include <gtest/gtest.h>
#include <iostream>
TEST(ComputerMatchesTest, Explore)
{
    ComputerMatch m;
    m.levels = {Level::kEasy, Level::kHard};
    m.seed = 2;
    m.play();
    std::cout << m.describe() << "\n";
}
