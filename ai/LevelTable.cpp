/*
 * Looks up each level's row of settings by the enum's value, and finds a level by matching a name
 * against those rows' names.
 */
#include "ai/LevelTable.h"

#include <cstring>

namespace
{
const LevelSettings kLevels[] = {
    // name      tries  aim (deg)  power
    {"easy", 2, 12.0f, 20.0f},
    {"medium", 12, 4.0f, 8.0f},
    {"hard", 100, 0.5f, 1.5f},
};
} // namespace

const LevelSettings& LevelTable::settingsOf(Level level)
{
    // The enum's order must match the rows of kLevels: kEasy is 0, the "easy" row.
    return kLevels[static_cast<int>(level)];
}

bool LevelTable::fromName(const char* name, Level& level)
{
    for (Level each : kAll)
        if (std::strcmp(settingsOf(each).name, name) == 0)
        {
            level = each;
            return true;
        }
    return false;
}
