// Whole matches without a display, hundreds of seeds: the scripted player
// plays both sides through the game's own mouse and keyboard listeners on
// the real scene, and every match must reach the ceremony, three goals to
// fewer, within a bound of simulation ticks. A match that does not is
// named with its seed, the phase it stayed in, the score and its shots.
// FLICKPIT_SEEDS=17 (or 10-20) plays only those seeds of the batches;
// FLICKPIT_TRACE=1 makes the player print every phase change and aim.

#include "app/Application.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "rules/Referee.h"
#include "match/Rendering.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/RecordedMatches.h"
#include "tests/support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Seeds 1 to kSeeds, in batches that ctest runs side by side.
constexpr unsigned kSeeds = 300;
constexpr unsigned kSeedsPerBatch = 50;
// A whole match of these seeds takes sixty thousand ticks on average and
// 255264 at the most (seed 178, 1027 shots); one still going at this bound
// is stuck.
constexpr long long kMaxTicks = 400000;

struct SeedRange
{
    unsigned first;
    unsigned last;
};

void PrintTo(const SeedRange& range, std::ostream* out)
{
    *out << "seeds " << range.first << " to " << range.last;
}

// The seeds FLICKPIT_SEEDS asks for ("17" or "10-20"), else all.
SeedRange seedsAskedFor()
{
    const char* asked = std::getenv("FLICKPIT_SEEDS");
    if (!asked || !*asked)
        return {1, kSeeds};
    std::istringstream in(asked);
    unsigned first = 0;
    unsigned last = 0;
    char dash = 0;
    in >> first;
    if (!(in >> dash >> last))
        last = first;
    return {first, last};
}

// How one match went.
struct PlayedMatch
{
    unsigned seed = 0;
    long long ticks = 0;
    int shots = 0;
    int phase = 0;
    int scoreDirectX = 0;
    int scoreOpenGL = 0;
    std::uint64_t placesHash = 0;
    std::string error;

    bool reachedCeremony() const { return phase == GamePhase::kCeremony && error.empty(); }
    // What the recorded matches keep of it.
    std::string figures() const
    {
        return "ticks " + std::to_string(ticks) + " shots " + std::to_string(shots) + " score " +
               std::to_string(scoreOpenGL) + ":" + std::to_string(scoreDirectX) + " places " +
               std::to_string(placesHash);
    }
    bool endedThreeToFewer() const
    {
        return matchOver && std::max(scoreDirectX, scoreOpenGL) == Referee::kWinningGoals &&
               std::min(scoreDirectX, scoreOpenGL) < Referee::kWinningGoals;
    }
};

std::ostream& operator<<(std::ostream& out, const PlayedMatch& m)
{
    out << "seed " << m.seed << ": phase " << m.phase << " after " << m.ticks << " ticks, score "
        << m.scoreDirectX << ":" << m.scoreOpenGL << ", " << m.shots << " shots";
    if (!m.error.empty())
        out << ", " << m.error;
    return out;
}

// Plays one seed until the ceremony or the bound.
PlayedMatch play(unsigned seed)
{
    PlayedMatch m;
    m.seed = seed;
    HeadlessGame game(seed % 2 ? "ENG" : "ITA");
    PlacesAtRest places;
    app.mRendering->mAfterTick = [&places] { places.afterTick(); };
    ScriptedPlayer player(game, seed);
    player.prepare();
    try
    {
        while (gamePhase != GamePhase::kCeremony && game.ticksRun() < kMaxTicks)
            if (!player.step())
                break;
    }
    catch (const std::exception& e)
    {
        m.error = e.what();
    }
    m.ticks = game.ticksRun();
    m.shots = player.shotsFired();
    m.phase = gamePhase;
    m.scoreDirectX = app.mReferee->mScoreDirectX;
    m.scoreOpenGL = app.mReferee->mScoreOpenGL;
    m.placesHash = places.hash;
    app.mRendering->mAfterTick = nullptr;
    if (m.reachedCeremony() && !m.endedThreeToFewer())
        m.error = "the ceremony without a winner";
    return m;
}

std::string batchName(const ::testing::TestParamInfo<SeedRange>& info)
{
    return "seeds" + std::to_string(info.param.first) + "to" + std::to_string(info.param.last);
}

std::vector<SeedRange> batches()
{
    std::vector<SeedRange> all;
    for (unsigned first = 1; first <= kSeeds; first += kSeedsPerBatch)
        all.push_back({first, std::min(kSeeds, first + kSeedsPerBatch - 1)});
    return all;
}
} // namespace

class WholeMatchesTest : public ::testing::TestWithParam<SeedRange>
{
};

TEST_P(WholeMatchesTest, EverySeedReachesTheCeremony)
{
    const SeedRange asked = seedsAskedFor();
    const unsigned first = std::max(GetParam().first, asked.first);
    const unsigned last = std::min(GetParam().last, asked.last);
    const auto start = std::chrono::steady_clock::now();
    int matches = 0;
    long long ticks = 0, maxTicks = 0;
    int shots = 0, maxShots = 0;
    for (unsigned seed = first; seed <= last; ++seed)
    {
        const PlayedMatch m = play(seed);
        if (!m.error.empty() || !m.reachedCeremony())
        {
            ADD_FAILURE() << m;
            continue;
        }
        const std::string differs =
            RecordedMatches::check("scripted " + std::to_string(seed), m.figures());
        if (!differs.empty())
            ADD_FAILURE() << differs;
        ++matches;
        ticks += m.ticks;
        maxTicks = std::max(maxTicks, m.ticks);
        shots += m.shots;
        maxShots = std::max(maxShots, m.shots);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "seeds " << first << "-" << last << ": " << matches << " matches to the ceremony";
    if (matches > 0)
        std::cout << ", ticks mean " << ticks / matches << " max " << maxTicks << ", shots mean "
                  << shots / matches << " max " << maxShots;
    std::cout << " (" << seconds << " s)\n";
}

INSTANTIATE_TEST_SUITE_P(Batches, WholeMatchesTest, ::testing::ValuesIn(batches()), batchName);

TEST(WholeMatchReplayTest, ASeedPlaysTheSameMatchAfterOtherMatches)
{
    // Nothing of one match may leak into the next: the many-seed run and
    // a replay of one seed must agree.
    constexpr unsigned kSeed = 4;
    const PlayedMatch alone = play(kSeed);
    play(kSeed + 1);
    const PlayedMatch again = play(kSeed);
    EXPECT_EQ(again.ticks, alone.ticks);
    EXPECT_EQ(again.shots, alone.shots);
    EXPECT_EQ(again.phase, alone.phase);
    EXPECT_EQ(again.scoreDirectX, alone.scoreDirectX);
    EXPECT_EQ(again.scoreOpenGL, alone.scoreOpenGL);
}
