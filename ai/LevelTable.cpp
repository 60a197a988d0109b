#include "ai/LevelTable.h"

#include <cstring>

namespace
{
const LevelSettings kLevels[] = {
    // name      tries  aim (deg)  power
    {"easy", 6, 6.0f, 12.0f},
    {"medium", 30, 2.5f, 5.0f},
    {"hard", 120, 0.6f, 1.5f},
};
} // namespace

const LevelSettings& LevelTable::settingsOf(Level level)
{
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
