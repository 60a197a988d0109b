#pragma once

#include <string>

// Who plays each side of the match, as chosen on the start screens.
struct PlayChoice
{
    // Two players on one computer, one against the computer, or two
    // computers over the network (the side then goes with who hosts).
    enum class Mode { kTwoPlayers, kAgainstComputer, kNetwork };
    enum class Level { kEasy, kMedium, kHard };
    Mode mode = Mode::kTwoPlayers;
    std::string playerSide = "OpenGL";   // the side the one player takes: "OpenGL" or "Direct-X"
    Level level = Level::kMedium;
    // The side the computer plays: "" unless against the computer.
    std::string computerSide() const;
    // Read from / written to the file the start screens keep it in
    // (KeptChoices::kFileName in the player's folder): the keys mode (two,
    // computer, network), side (OpenGL, Direct-X) and level (easy, medium, hard).
    // A key that is missing or holds anything else reads as the default.
    static PlayChoice load(const std::string& path);   // missing/damaged file -> defaults, never throws
    // Leaves the file's other keys as they are; written whole or not at
    // all (see KeptChoices::write).
    bool save(const std::string& path) const;          // false (and one stderr line) when it cannot be written; never throws
};
