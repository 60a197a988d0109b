#pragma once

#include <string>

// The texts of the menu of Escape, the options and the key lines, in both
// languages: "ENG" gives English, any other code Italian.
class MenuTexts
{
public:
    enum Text
    {
        kMenuTitle,
        kGoOn,
        kOptions,
        kRematch,
        kQuit,
        kMenuKeys,
        kRematchQuestion,
        kYes,
        kNo,
        kQuestionKeys,
        kOptionsTitle,
        kAimSpeed,
        kAimDirection,
        kMusicVolume,
        kEffectsVolume,
        kFullscreen,
        kMatchLength,
        kBack,
        kOptionsKeys,
        kAimNormal,
        kAimFast,
        kAimVeryFast,
        kAimAgainstMouse,
        kAimFollowsMouse,
        kOn,
        kOff,
        kStartKeys,
        kCeremonyKeys,
        kCount
    };

    static std::string of(Text text, const std::string& language);
    // The length of a match: "first to 3", "3 gol per vincere".
    static std::string matchLength(int goals, const std::string& language);
};
