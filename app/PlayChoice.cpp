/*
 * Converts PlayChoice to and from the KeptChoices keys mode, side and level, using the word tables
 * below. load starts from the defaults and replaces a field only when the stored text is a known
 * word; if reading throws, it returns all defaults. save reads the file again so other keys stay,
 * and turns any exception into false.
 */
#include "app/PlayChoice.h"

#include "app/KeptChoices.h"

namespace
{
const char* const kOpenGL = "OpenGL";
const char* const kDirectX = "Direct-X";

// The keys of the file and their words.
const char* const kModeKey = "mode";
const char* const kSideKey = "side";
const char* const kLevelKey = "level";

struct ModeWord
{
    PlayChoice::Mode mode;
    const char* word;
};
const ModeWord kModeWords[] = {{PlayChoice::Mode::kTwoPlayers, "two"},
                               {PlayChoice::Mode::kAgainstComputer, "computer"},
                               {PlayChoice::Mode::kNetwork, "network"}};

struct LevelWord
{
    PlayChoice::Level level;
    const char* word;
};
const LevelWord kLevelWords[] = {{PlayChoice::Level::kEasy, "easy"},
                                 {PlayChoice::Level::kMedium, "medium"},
                                 {PlayChoice::Level::kHard, "hard"}};

const char* wordOf(PlayChoice::Mode mode)
{
    for (const ModeWord& w : kModeWords)
        if (w.mode == mode)
            return w.word;
    // Every Mode has an entry in kModeWords, so the empty word comes back only for a value outside
    // the enumeration.
    return "";
}

const char* wordOf(PlayChoice::Level level)
{
    for (const LevelWord& w : kLevelWords)
        if (w.level == level)
            return w.word;
    return "";
}
} // namespace

std::string PlayChoice::computerSide() const
{
    if (mode != Mode::kAgainstComputer)
        return "";
    // A player on "OpenGL" faces a computer on "Direct-X"; any other side, "Direct-X" included,
    // gives "OpenGL".
    return playerSide == kOpenGL ? kDirectX : kOpenGL;
}

PlayChoice PlayChoice::load(const std::string& path)
{
    PlayChoice choice;
    try
    {
        const KeptChoices kept = KeptChoices::read(path);
        for (const ModeWord& w : kModeWords)
            if (kept.value(kModeKey) == w.word)
                choice.mode = w.mode;
        const std::string side = kept.value(kSideKey);
        // Only the two exact side strings are taken; anything else keeps the default "OpenGL".
        if (side == kOpenGL || side == kDirectX)
            choice.playerSide = side;
        for (const LevelWord& w : kLevelWords)
            if (kept.value(kLevelKey) == w.word)
                choice.level = w.level;
    }
    catch (const std::exception&)
    {
        // A partly read choice is dropped; the caller gets only defaults.
        return PlayChoice();
    }
    return choice;
}

bool PlayChoice::save(const std::string& path) const
{
    try
    {
        KeptChoices kept = KeptChoices::read(path);
        kept.set(kModeKey, wordOf(mode));
        // The side is written as it stands, without checking it against the two words.
        kept.set(kSideKey, playerSide);
        kept.set(kLevelKey, wordOf(level));
        return kept.write(path);
    }
    catch (const std::exception&)
    {
        return false;
    }
}
