// The computer player measured without a display.
//
//   flickpit_bench_computer decisions [N]
//       The time of one decision at each level, on N (100 by default)
//       positions met in computer matches: the candidates of the level
//       tried one after the other on one core, as the player spreads them
//       over ticks. Prints the median and the worst per level.
//   flickpit_bench_computer match A B FIRST-LAST
//       A against B (easy, medium, hard or scripted) over seeds FIRST to
//       LAST, each side taken by A on odd seeds as OpenGL (which kicks off)
//       and on even seeds as Direct-X. Prints one row: A's wins, goals for
//       and against, and per match the shots, fouls and outs of each.

#include "ai/CandidateMoves.h"
#include "ai/ComputerPlayer.h"
#include "ai/LevelTable.h"
#include "ai/MatchCopy.h"
#include "ai/SeededRandom.h"
#include "ai/ShotSearch.h"
#include "app/Application.h"
#include "input/Questions.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/Seats.h"
#include "rules/Referee.h"
#include "tests/support/ComputerMatch.h"
#include "tests/support/HeadlessGame.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace
{
constexpr long long kMsPerFrame = 70;
constexpr long long kMostTicksForPositions = 2000000;

std::optional<Level> levelNamed(const char* name, bool& ok)
{
    Level level;
    ok = true;
    if (std::strcmp(name, "scripted") == 0)
        return std::nullopt;
    ok = LevelTable::fromName(name, level);
    return level;
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Times a whole search of every level from the position the match stands
// in (a figure to pick for the attacking side).
void timeDecisions(std::vector<std::vector<double>>& times, MatchCopy& copy, SeededRandom& random)
{
    const std::string side = app.mReferee->getAttackingTeam();
    for (Level level : LevelTable::kAll)
    {
        const auto start = std::chrono::steady_clock::now();
        ShotSearch search(copy);
        search.begin(CandidateMoves::shots(side, LevelTable::settingsOf(level).candidates, random),
                     side, false);
        search.tryMore(1 << 20);
        search.bestFirst();
        times[int(level)].push_back(millisecondsSince(start));
    }
}

int decisions(int wanted)
{
    std::vector<std::vector<double>> times(3);
    MatchCopy copy{Match::shown()};
    SeededRandom random(1);
    for (unsigned seed = 1; int(times[0].size()) < wanted; ++seed)
    {
        HeadlessGame game("ENG");
        ComputerPlayer openGL("OpenGL", Level::kMedium, seed);
        ComputerPlayer directX("Direct-X", Level::kMedium, seed + 1000);
        game.seats().seat("OpenGL", &openGL);
        game.seats().seat("Direct-X", &directX);
        bool due = true;
        // Every position where a side picks a figure, once.
        app.mRendering->mAfterTick = [&] {
            const bool picking = gamePhase == GamePhase::kChooseFigure && !Questions::isOpen() &&
                                 !defensiveMove;
            if (picking && due && int(times[0].size()) < wanted)
                timeDecisions(times, copy, random);
            due = !picking;
        };
        while (gamePhase != GamePhase::kCeremony && game.ticksRun() < kMostTicksForPositions &&
               int(times[0].size()) < wanted)
            game.runFrame(kMsPerFrame);
        app.mRendering->mAfterTick = nullptr;
    }
    std::printf("%-8s %10s %10s %10s %10s\n", "level", "tries", "decisions", "median ms",
                "worst ms");
    for (Level level : LevelTable::kAll)
    {
        std::vector<double>& t = times[int(level)];
        std::sort(t.begin(), t.end());
        const LevelSettings& settings = LevelTable::settingsOf(level);
        std::printf("%-8s %10d %10zu %10.1f %10.1f\n", settings.name, settings.candidates, t.size(),
                    t[t.size() / 2], t.back());
    }
    return 0;
}

int matches(const char* a, const char* b, const char* seeds)
{
    bool okA = false;
    bool okB = false;
    const std::optional<Level> levelA = levelNamed(a, okA);
    const std::optional<Level> levelB = levelNamed(b, okB);
    unsigned first = 0;
    unsigned last = 0;
    if (!okA || !okB || std::sscanf(seeds, "%u-%u", &first, &last) != 2 || first > last)
    {
        std::fprintf(stderr, "usage: match easy|medium|hard|scripted (twice) FIRST-LAST\n");
        return 2;
    }
    int played = 0, wins = 0, unfinished = 0;
    long long goalsFor = 0, goalsAgainst = 0;
    long long shots[2] = {}, fouls[2] = {}, outs[2] = {};
    for (unsigned seed = first; seed <= last; ++seed)
    {
        ComputerMatch m;
        m.seed = seed;
        // A takes OpenGL on odd seeds, Direct-X on even ones.
        const int sideOfA = seed % 2 ? 0 : 1;
        m.levels[sideOfA] = levelA;
        m.levels[1 - sideOfA] = levelB;
        m.play();
        ++played;
        if (!m.reachedCeremony())
        {
            ++unfinished;
            std::fprintf(stderr, "unfinished: %s\n", m.describe().c_str());
            continue;
        }
        wins += m.winner() == sideOfA;
        goalsFor += m.sides[sideOfA].goals;
        goalsAgainst += m.sides[1 - sideOfA].goals;
        for (int who = 0; who < 2; ++who)
        {
            const ComputerMatch::Side& s = m.sides[who == 0 ? sideOfA : 1 - sideOfA];
            shots[who] += s.shots;
            fouls[who] += s.fouls;
            outs[who] += s.outs;
        }
    }
    const double n = std::max(1, played - unfinished);
    std::printf("%-8s vs %-8s %3d matches: %5.1f %% won, goals %4.2f : %4.2f, per match shots "
                "%5.1f / %5.1f, fouls %4.1f / %4.1f, outs %4.1f / %4.1f%s\n",
                a, b, played, 100.0 * wins / n, goalsFor / n, goalsAgainst / n, shots[0] / n,
                shots[1] / n, fouls[0] / n, fouls[1] / n, outs[0] / n, outs[1] / n,
                unfinished ? " (some unfinished)" : "");
    return unfinished ? 1 : 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "decisions") == 0)
        return decisions(argc >= 3 ? std::atoi(argv[2]) : 100);
    if (argc == 5 && std::strcmp(argv[1], "match") == 0)
        return matches(argv[2], argv[3], argv[4]);
    std::fprintf(stderr, "usage: %s decisions [N] | match A B FIRST-LAST\n", argv[0]);
    return 2;
}
