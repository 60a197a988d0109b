// The computer player on the headless simulation: whole matches of every
// pairing of levels, and of each level against the scripted player, reach
// the ceremony, three goals to fewer, within a bound of ticks; one seed
// plays the same match every time. A failure names the pairing, the seed,
// the phase it stayed in and the score. The first seeds of each pairing
// play whole matches, the others start at 2 : 2 so that the next goal
// ends them (a whole match between two strong sides takes a minute).
// FLICKPIT_COMPUTER_SEEDS and FLICKPIT_COMPUTER_WHOLE set how many seeds
// and how many whole matches each pairing plays (the sanitizer build
// plays fewer).

#include "match/GamePhase.h"
#include "rules/Referee.h"
#include "tests/support/ComputerMatch.h"
#include "tests/support/RecordedMatches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace
{
constexpr unsigned kSeedsPerPairing = 23;
constexpr unsigned kWholeMatchesPerPairing = 2;
constexpr int kSuddenDeathScore = 2;

unsigned setting(const char* name, unsigned otherwise)
{
    const char* asked = std::getenv(name);
    return asked && *asked ? unsigned(std::atoi(asked)) : otherwise;
}

struct Pairing
{
    std::optional<Level> openGL;
    std::optional<Level> directX;
};

std::string nameOf(const std::optional<Level>& level)
{
    return level ? LevelTable::settingsOf(*level).name : "scripted";
}

void PrintTo(const Pairing& p, std::ostream* out)
{
    *out << nameOf(p.openGL) << " against " << nameOf(p.directX);
}

std::vector<Pairing> pairings()
{
    std::vector<Pairing> all;
    for (Level a : LevelTable::kAll)
        for (Level b : LevelTable::kAll)
            all.push_back({a, b});
    for (Level a : LevelTable::kAll)
        all.push_back({a, std::nullopt});
    return all;
}

std::string nameOfPairing(const Pairing& p)
{
    return nameOf(p.openGL) + "_" + nameOf(p.directX);
}

std::string pairingName(const ::testing::TestParamInfo<Pairing>& info)
{
    return nameOfPairing(info.param);
}

bool endedThreeToFewer(const ComputerMatch& m)
{
    const int most = std::max(m.sides[0].goals, m.sides[1].goals);
    const int least = std::min(m.sides[0].goals, m.sides[1].goals);
    return most == Referee::kWinningGoals && least < Referee::kWinningGoals;
}
} // namespace

class ComputerMatchesTest : public ::testing::TestWithParam<Pairing>
{
};

TEST_P(ComputerMatchesTest, EverySeedReachesTheCeremony)
{
    int finished = 0;
    int wins = 0;
    long long ticks = 0;
    const unsigned seeds = setting("FLICKPIT_COMPUTER_SEEDS", kSeedsPerPairing);
    const unsigned whole = setting("FLICKPIT_COMPUTER_WHOLE", kWholeMatchesPerPairing);
    for (unsigned seed = 1; seed <= seeds; ++seed)
    {
        ComputerMatch m;
        m.levels = {GetParam().openGL, GetParam().directX};
        m.seed = seed;
        m.startScore = seed <= whole ? 0 : kSuddenDeathScore;
        m.play();
        if (!m.reachedCeremony() || !endedThreeToFewer(m))
        {
            ADD_FAILURE() << m.describe();
            continue;
        }
        const std::string differs = RecordedMatches::check(
            "computer " + nameOfPairing(GetParam()) + " " + std::to_string(seed) + " from " +
                std::to_string(m.startScore),
            m.figures());
        if (!differs.empty())
            ADD_FAILURE() << differs;
        ++finished;
        wins += m.winner() == 0;
        ticks += m.ticks;
    }
    std::cout << finished << " matches to the ceremony, OpenGL won " << wins << ", ticks mean "
              << (finished ? ticks / finished : 0) << "\n";
}

INSTANTIATE_TEST_SUITE_P(Pairings, ComputerMatchesTest, ::testing::ValuesIn(pairings()),
                         pairingName);

TEST(ComputerMatchReplayTest, ASeedPlaysTheSameMatchTwice)
{
    // The same seed and the same (scripted) input: the same ticks, score,
    // decisions and final places, after another match in between.
    auto play = [](unsigned seed) {
        ComputerMatch m;
        m.levels = {Level::kHard, std::nullopt};
        m.seed = seed;
        m.play();
        return m;
    };
    const ComputerMatch first = play(5);
    play(6);
    const ComputerMatch again = play(5);
    ASSERT_TRUE(first.reachedCeremony()) << first.describe();
    EXPECT_EQ(again.ticks, first.ticks);
    EXPECT_EQ(again.sides[0].goals, first.sides[0].goals);
    EXPECT_EQ(again.sides[1].goals, first.sides[1].goals);
    EXPECT_EQ(again.sides[0].shots, first.sides[0].shots);
    EXPECT_EQ(again.decisionSizes, first.decisionSizes);
    EXPECT_EQ(again.finalPlaces, first.finalPlaces);
}

TEST(ComputerMatchReplayTest, TheFrameRateChangesNothing)
{
    // The computer against the computer, drawn at about 140, 60 and 20
    // frames a second: the same match, tick for tick.
    std::vector<ComputerMatch> matches;
    for (long long ms : {7, 17, 50})
    {
        ComputerMatch m;
        m.levels = {Level::kMedium, Level::kHard};
        m.seed = 7;
        m.startScore = 2;
        m.msPerFrame = ms;
        m.play();
        ASSERT_TRUE(m.reachedCeremony()) << m.describe();
        matches.push_back(m);
    }
    for (const ComputerMatch& m : matches)
    {
        EXPECT_EQ(m.ticks, matches[0].ticks) << m.msPerFrame << " ms a frame";
        EXPECT_EQ(m.sides[0].goals, matches[0].sides[0].goals);
        EXPECT_EQ(m.decisionSizes, matches[0].decisionSizes);
        EXPECT_EQ(m.finalPlaces, matches[0].finalPlaces);
    }
}
