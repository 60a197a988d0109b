#pragma once

#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

class MovingBody;

// The figures of whole matches as they were recorded in
// tests/data/recorded-matches.txt: one line a match, its key (what was
// played: "scripted 17", "computer hard-easy 4", …) then its figures (ticks,
// score, the hash of the final places). A change that should change nothing
// for the player must leave every line as it is.
//
// FLICKPIT_RECORD_MATCHES=<file> writes the lines of the matches played to
// that file instead of comparing them (sort it into the data file).
class RecordedMatches
{
public:
    // "" when the match gave the recorded figures (or was written down);
    // else what differs, naming the match.
    static std::string check(const std::string& key, const std::string& figures);

    // A 64-bit hash of every body's place, bit for bit, in the order given.
    static std::uint64_t placesHash(const std::vector<MovingBody*>& bodies);
    static std::uint64_t placesHash(const std::vector<float>& places);
};

// Told after every tick of the shown match: hashes every body's place each
// time a shot or a defensive move comes to rest (at the ceremony the
// bodies are gone with the scene).
class PlacesAtRest
{
public:
    void afterTick();
    std::uint64_t hash = 0;

private:
    bool mMoving = false;
};
