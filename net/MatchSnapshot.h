#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Match;

// The match as it stands between two moves, in bytes: every body's place,
// turn, speed and flags, the referee's record (score, turn, touches, outs,
// fouls, the goalkeeper's and the defence's state), the selection and the
// phase. Two computers that played the same decisions hold the same bytes;
// their hash is what they compare after every shot, and the host's bytes
// are what the other computer takes over when they differ.
class MatchSnapshot
{
public:
    // The match's bytes (empty while no scene is built).
    static std::vector<std::uint8_t> capture(const Match& match);
    // The bytes' hash (64-bit FNV-1a).
    static std::uint64_t hashOf(const std::vector<std::uint8_t>& bytes);
    // The match's hash.
    static std::uint64_t hashOfMatch(const Match& match) { return hashOf(capture(match)); }
    // Puts the match where the bytes say; false, and nothing changes, for
    // bytes that are not a snapshot of this game's match (of another size,
    // another roster, or values no match can hold).
    static bool apply(Match& match, const std::vector<std::uint8_t>& bytes);
};
