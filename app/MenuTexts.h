#pragma once

#include "app/PlayChoice.h"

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
        kShotGuide,
        kBack,
        kOptionsKeys,
        kAimNormal,
        kAimFast,
        kAimVeryFast,
        kAimAgainstMouse,
        kAimFollowsMouse,
        kOn,
        kOff,
        kShotGuideFull,
        kShotGuideGuide,
        kShotGuideOff,
        kStartKeys,
        kShotGuideTip,
        kCeremonyKeys,
        kStartScreens,
        kStartScreensQuestion,
        kFinalScore,
        kCount
    };

    static std::string of(Text text, const std::string& language);
    // The length of a match: "first to 3", "3 gol per vincere".
    static std::string matchLength(int goals, const std::string& language);
    // The match about to start, as the instructions screen tells it: who
    // plays (two players, or the player's side against the computer at its
    // level, or over the network) and the goals that win it.
    static std::string matchAboutToStart(const PlayChoice& who, int goals,
                                         const std::string& language);
    // "Final score: Direct-X 1 : 3 OpenGL", the board's order.
    static std::string finalScore(int directX, int openGL, const std::string& language);
};
