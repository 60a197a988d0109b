#pragma once

// How well the computer plays. The levels differ only by how many moves it
// tries before it chooses and by how exactly it carries the chosen one out
// (the aim a little off, the marker stopped a little early or late); every
// level plays by the same rules.
struct LevelSettings
{
    const char* name;
    // Moves tried on the copy of the match before a choice.
    int candidates;
    // The spread of the execution error: degrees of aim, points of power.
    float aimError;
    float powerError;
};

enum class Level
{
    kEasy,
    kMedium,
    kHard
};

class LevelTable
{
public:
    static const LevelSettings& settingsOf(Level level);
    // "easy", "medium", "hard" (as the settings file and the command line
    // of the benchmarks spell them); false for anything else.
    static bool fromName(const char* name, Level& level);
    static constexpr Level kAll[] = {Level::kEasy, Level::kMedium, Level::kHard};
};
