/*
 * Builds and reads file names made of a stem, a decimal number and an extension, and picks the
 * next free number: with stem "shot" and extension ".png", 12 gives "shot12.png". numberOf returns
 * 0 for any name that does not fit this pattern. nextAfter is one above the highest number found,
 * so an empty list gives 1.
 */
#include "app/NumberedFileName.h"

#include <algorithm>
#include <utility>

NumberedFileName::NumberedFileName(std::string stem, std::string extension)
    : mStem(std::move(stem)), mExtension(std::move(extension))
{
}

std::string NumberedFileName::withNumber(unsigned long long number) const
{
    return mStem + std::to_string(number) + mExtension;
}

unsigned long long NumberedFileName::numberOf(const std::string& name) const
{
    const std::size_t affixes = mStem.size() + mExtension.size();
    // A name needs at least one digit, at most kMaxDigits of them, and the exact stem and
    // extension around them.
    if (name.size() <= affixes || name.size() - affixes > kMaxDigits ||
        name.compare(0, mStem.size(), mStem) != 0 ||
        name.compare(name.size() - mExtension.size(), mExtension.size(), mExtension) != 0)
        return 0;
    unsigned long long number = 0;
    for (std::size_t i = mStem.size(); i < name.size() - mExtension.size(); ++i)
    {
        if (name[i] < '0' || name[i] > '9')
            return 0;
        // Any non-digit between the affixes makes the whole name count as 0: "shot1a.png" gives 0.
        number = number * 10 + unsigned(name[i] - '0');
    }
    return number;
}

unsigned long long NumberedFileName::nextAfter(const std::vector<std::string>& names) const
{
    // Names that do not match count as 0, so they never raise the result.
    unsigned long long highest = 0;
    for (const std::string& name : names)
        highest = std::max(highest, numberOf(name));
    return highest + 1;
}
