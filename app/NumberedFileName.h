#pragma once

#include <cstddef>
#include <string>
#include <vector>

// File names made of a stem, a number from 1 up and an extension
// ("screenshot_7.png"): the name for a number, the number a name carries,
// and the first number above all those a folder already holds, so that a
// new file continues the series instead of starting it again.
class NumberedFileName
{
public:
    // Longer numbers are not read as numbers of the series (they would not
    // fit), so such a name never makes the series overflow.
    static constexpr std::size_t kMaxDigits = 18;

    NumberedFileName(std::string stem, std::string extension);

    std::string withNumber(unsigned long long number) const;

    // The number in a name of the series (leading zeros allowed); 0 for
    // any other name.
    unsigned long long numberOf(const std::string& name) const;

    // One above the highest number among the names; 1 when none is of the
    // series.
    unsigned long long nextAfter(const std::vector<std::string>& names) const;

private:
    std::string mStem;
    std::string mExtension;
};
