// The shot guide foresees every flick exactly: whole matches of the
// scripted player and of the computer, and before every flick the guide's
// forecast (made from the match as the power marker started, for the facing
// and power the flick then takes) must put the aimed body and the ball
// where the real shot puts them, tick for tick and bit for bit, and the
// referee's judgement must leave them where it foresaw. Foreseeing flicks
// on the match itself changes nothing of it: the computer's matches give
// their recorded figures with the guide at work.
// FLICKPIT_GUIDE_SEEDS sets how many seeds each kind of match plays.

#include "ai/LevelTable.h"
#include "match/GamePhase.h"
#include "tests/support/ComputerMatch.h"
#include "tests/support/ForecastCheck.h"
#include "tests/support/RecordedMatches.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace
{
constexpr unsigned kSeeds = 20;
// The match starts at 2 : 2 (the next goal wins) unless it is whole.
constexpr int kSuddenDeathScore = 2;

unsigned seedsToPlay()
{
    const char* asked = std::getenv("FLICKPIT_GUIDE_SEEDS");
    return asked && *asked ? unsigned(std::atoi(asked)) : kSeeds;
}

struct Kind
{
    const char* name;
    std::optional<Level> openGL;
    std::optional<Level> directX;
    int startScore;
};

void PrintTo(const Kind& kind, std::ostream* out)
{
    *out << kind.name;
}

const Kind kKinds[] = {
    {"scripted_scripted", std::nullopt, std::nullopt, 0},
    {"hard_scripted", Level::kHard, std::nullopt, kSuddenDeathScore},
    {"easy_medium", Level::kEasy, Level::kMedium, kSuddenDeathScore},
};
} // namespace

class ShotForecastTest : public ::testing::TestWithParam<Kind>
{
};

TEST_P(ShotForecastTest, EveryFlickGoesWhereTheGuideForesaw)
{
    const Kind& kind = GetParam();
    int flicks = 0, goals = 0, outs = 0, fouls = 0, posts = 0;
    for (unsigned seed = 1; seed <= seedsToPlay(); ++seed)
    {
        const std::string name = std::string(kind.name) + " seed " + std::to_string(seed);
        std::unique_ptr<ForecastCheck> check;
        ComputerMatch m;
        m.levels = {kind.openGL, kind.directX};
        m.seed = seed;
        m.startScore = kind.startScore;
        m.onStart = [&check, &name] { check = std::make_unique<ForecastCheck>(name); };
        m.play();
        ASSERT_TRUE(m.reachedCeremony()) << name << ": " << m.describe();
        ASSERT_TRUE(check);
        for (const std::string& failure : check->failures)
            ADD_FAILURE() << failure;
        if (kind.openGL || kind.directX)
        {
            const std::string differs = RecordedMatches::check(
                std::string("computer ") + kind.name + " " + std::to_string(seed) + " from " +
                    std::to_string(kind.startScore),
                m.figures());
            EXPECT_EQ(differs, "") << "with the guide at work";
        }
        flicks += check->flicksChecked();
        goals += check->goals;
        outs += check->outs;
        fouls += check->fouls;
        posts += check->posts;
    }
    std::cout << kind.name << ": " << flicks << " flicks foreseen exactly, of them " << goals
              << " goals, " << outs << " outs, " << fouls << " fouls, " << posts
              << " off a post\n";
    EXPECT_GT(flicks, 0);
}

INSTANTIATE_TEST_SUITE_P(Matches, ShotForecastTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             return std::string(info.param.name);
                         });
