// What the shot guide costs, in the real window (1024x768, Mesa's software
// GL under a virtual display; scripts/bench.sh): the time to foresee one
// flick when the aim or the power changes (median and worst over many
// aims, each at a power not seen before), and the drawn frame's time while
// the power marker sweeps with the guide at Full against the guide off, in
// turns within one run so that the machine's load weighs on both alike.
// Before every turn the aim moves a little, so the guide starts each turn
// with nothing foreseen for it: the frames measured pay for every
// forecast the sweep needs.

#include "app/Application.h"
#include "app/MatchView.h"
#include "app/Options.h"
#include "guide/ShotForecast.h"
#include "match/AimingRig.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "motion/MovingBody.h"
#include "platform/KeyCodes.h"
#include "tests/support/WindowedGame.h"

#include <Ogre.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace
{
constexpr int kAims = 200;
constexpr int kTurns = 12;
constexpr int kFramesPerTurn = 30;
// One tick a frame: the marker moves every frame.
constexpr long long kMsPerFrame = 17;
// Each new aim turns the figure this far (degrees).
constexpr float kAimStep = 0.37f;

using WallClock = std::chrono::steady_clock;

double msSince(WallClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

struct Spread
{
    double median;
    double p90;
    double worst;
};

Spread spreadOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[v.size() * 9 / 10], v.back()};
}

class ShotGuideBench : public WindowedGameTest
{
protected:
    void turnAimedFigure(float degrees)
    {
        app.mRendering->mcStopper->getNode()->yaw(Ogre::Degree(degrees));
    }
};
} // namespace

TEST_F(ShotGuideBench, ForecastAndFrameCost)
{
    enterMatch("ENG");
    clickAt(screenPointOf(app.mRendering->mcStopper));
    ASSERT_TRUE(renderUntilPhase(GamePhase::kAim));
    ASSERT_TRUE(renderFrames(10, kMsPerFrame));

    // One flick foreseen for each new aim, at a power not seen with it.
    Match& match = Match::shown();
    ShotForecast forecast(match);
    const std::vector<int>& powers = ShotForecast::reachablePowers();
    std::vector<double> perForecast;
    int ticks = 0;
    for (int i = 0; i < kAims; ++i)
    {
        turnAimedFigure(i % 2 ? kAimStep : -kAimStep * 0.5f);
        match.scene->getRootSceneNode()->_update(true, false);
        const Ogre::Vector3 facing = AimingRig::facing(match);
        const auto start = WallClock::now();
        const ShotPrediction& p = forecast.foresee(facing, powers[std::size_t(i) % powers.size()]);
        perForecast.push_back(msSince(start));
        ticks += int(p.ticks.size());
    }
    const Spread f = spreadOf(perForecast);
    std::printf("forecast of one flick: median %.2f ms, 90%% %.2f ms, worst %.2f ms "
                "(%d aims, %d ticks of shot on average)\n",
                f.median, f.p90, f.worst, kAims, ticks / kAims);

    // The marker sweeps: the frame with the guide at Full against off.
    ASSERT_TRUE(renderFrames(1, kMsPerFrame));
    input.tap(KeyCodes::kSpace, ' ');
    ASSERT_TRUE(renderFrames(2, kMsPerFrame));
    ASSERT_EQ(gamePhase, GamePhase::kPower);
    std::vector<double> frames[2];
    const Options::ShotGuide levels[2] = {Options::ShotGuide::kOff, Options::ShotGuide::kFull};
    for (int turn = 0; turn < 2 * kTurns; ++turn)
    {
        const int k = turn % 2;
        app.mOptions.shotGuide = levels[k];
        turnAimedFigure(kAimStep);
        for (int frame = 0; frame < kFramesPerTurn; ++frame)
        {
            const auto start = WallClock::now();
            ASSERT_TRUE(renderFrames(1, kMsPerFrame));
            frames[k].push_back(msSince(start));
        }
        ASSERT_EQ(gamePhase, GamePhase::kPower);
    }
    const Spread off = spreadOf(frames[0]);
    const Spread full = spreadOf(frames[1]);
    std::printf("frame while the marker sweeps, guide off: median %.2f ms, 90%% %.2f ms, "
                "worst %.2f ms\n",
                off.median, off.p90, off.worst);
    std::printf("frame while the marker sweeps, guide Full: median %.2f ms, 90%% %.2f ms, "
                "worst %.2f ms\n",
                full.median, full.p90, full.worst);
    std::printf("ratio Full / off: median %.2f, 90%% %.2f\n", full.median / off.median,
                full.p90 / off.p90);
    app.mOptions.shotGuide = Options::ShotGuide::kGuide;
}
