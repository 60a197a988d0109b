/*
 * Compares a match's figures with the line recorded under its key or, when FLICKPIT_RECORD_MATCHES
 * names a file, appends the line to that file instead. The recorded lines are read once, on first
 * use, into a map from key to figures. Places are hashed with FNV-1a over the raw bytes of their
 * floats, so a change in the last bit of any coordinate changes the hash.
 */
#include "tests/support/RecordedMatches.h"

#include "app/Application.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "motion/MovingBody.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>

namespace
{
const char* const kDataFile = FLICKPIT_SOURCE_DIR "/tests/data/recorded-matches.txt";

const std::map<std::string, std::string>& recorded()
{
    // Built once, on the first call; a missing file gives an empty map, so every match then
    // reports that it was not recorded.
    static const std::map<std::string, std::string> lines = [] {
        std::map<std::string, std::string> all;
        std::ifstream in(kDataFile);
        std::string line;
        while (std::getline(in, line))
        {
            // The line is split at the first separator: "a | b | c" gives key "a" and figures "b |
            // c". A later line with the same key replaces an earlier one.
            const auto bar = line.find(" | ");
            if (line.empty() || line[0] == '#' || bar == std::string::npos)
                continue;
            all[line.substr(0, bar)] = line.substr(bar + 3);
        }
        return all;
    }();
    return lines;
}

std::uint64_t fnv1a(const void* data, std::size_t size, std::uint64_t hash)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

constexpr std::uint64_t kFnvStart = 14695981039346656037ull;
} // namespace

std::string RecordedMatches::check(const std::string& key, const std::string& figures)
{
    if (const char* file = std::getenv("FLICKPIT_RECORD_MATCHES"); file && *file)
    {
        // Serialises the appends so that lines from checks made at the same time do not
        // interleave.
        static std::mutex writing;
        std::lock_guard<std::mutex> lock(writing);
        std::ofstream(file, std::ios::app) << key << " | " << figures << "\n";
        return "";
    }
    const auto& lines = recorded();
    const auto found = lines.find(key);
    if (found == lines.end())
        return key + ": not among the recorded matches (" + figures + ")";
    if (found->second != figures)
        return key + ": played " + figures + ", recorded " + found->second;
    return "";
}

std::uint64_t RecordedMatches::placesHash(const std::vector<MovingBody*>& bodies)
{
    std::vector<float> places;
    for (MovingBody* body : bodies)
    {
        const Ogre::Vector3 at = body->getPosition();
        places.insert(places.end(), {at.x, at.y, at.z});
    }
    return placesHash(places);
}

std::uint64_t RecordedMatches::placesHash(const std::vector<float>& places)
{
    // Bytes are hashed, not values: 0.0f and -0.0f give different hashes.
    return fnv1a(places.data(), places.size() * sizeof(float), kFnvStart);
}

void PlacesAtRest::afterTick()
{
    // Rest is the tick the phase leaves kShot or kDefensiveMove. Each rest overwrites the hash, so
    // it ends up holding the places after the last motion.
    const bool moving = gamePhase == GamePhase::kShot || gamePhase == GamePhase::kDefensiveMove;
    if (mMoving && !moving)
        hash = RecordedMatches::placesHash(app.mRendering->allBodies());
    mMoving = moving;
}
