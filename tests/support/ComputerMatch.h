#pragma once

#include "ai/LevelTable.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class MovingBody;

// One whole match without a display in which the computer plays one side
// or both; a side without a level is played by the scripted player. Played
// to the ceremony or to a bound of ticks, with what a tournament table and
// the tests want to know of it.
struct ComputerMatch
{
    // A level for OpenGL (index 0) and for Direct-X (1); none: the
    // scripted player.
    std::array<std::optional<Level>, 2> levels;
    unsigned seed = 1;
    // Goals each side has when the match starts (2: the next goal wins).
    int startScore = 0;
    long long maxTicks = 2000000;
    // 0: sixteen ticks a drawn frame, the scripted player acting between
    // frames; else the game's clock moves on by this much a frame and the
    // scripted player acts on tick boundaries (the same match at any rate).
    long long msPerFrame = 0;
    // Told once the match is set up, before its first tick (for a test
    // that watches every shot).
    std::function<void()> onStart;

    // What came of it.
    struct Side
    {
        int goals = 0;
        int shots = 0;
        int fouls = 0;
        int outs = 0;
    };
    std::array<Side, 2> sides;
    long long ticks = 0;
    int phase = 0;
    std::string error;
    // Every body's place when the last shot came to rest, in roster order.
    std::vector<float> finalPlaces;
    // Candidates tried by each decision of the computer players.
    std::vector<int> decisionSizes;

    void play();
    bool reachedCeremony() const;
    // 0 OpenGL, 1 Direct-X, -1 none.
    int winner() const;
    std::string describe() const;
    // Ticks, goals, shots, the computers' decisions and the hash of the
    // final places, as the recorded matches keep them.
    std::string figures() const;

    static const char* const kSides[2];
};
