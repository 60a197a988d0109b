// A whole scripted match in the real window, drawn at a given frame rate
// (FLICKPIT_BENCH_FPS: 30, 60, 144 or "uncapped", the clock then following
// real time; FLICKPIT_BENCH_SEED, 4 by default), with the scripted player acting on tick boundaries;
// with FLICKPIT_BENCH_COMPUTER=easy, medium or hard the computer plays
// OpenGL at that level and the scripted player Direct-X. Prints
// what the match ended with (ticks to the ceremony, score, shots and a
// hash of every body's final place and turn) so that runs at different
// frame rates can be compared, and the game's resident memory after every
// shot and at its peak. Run by scripts/bench.sh, one process per rate.
//
// AnEveningOfRematches plays a match and then FLICKPIT_BENCH_REMATCHES (5)
// rematches from the ceremony's Return, each first to FLICKPIT_BENCH_GOALS
// (1) goals at 15 frames/s (four ticks a frame), and prints the resident
// memory at every ceremony and every new kick-off.

#include "ai/ComputerPlayer.h"
#include "app/Application.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/Seats.h"
#include "platform/KeyCodes.h"
#include "motion/MovingBody.h"
#include "motion/SimulationTicker.h"
#include "rules/Referee.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/WindowedGame.h"

#include <Ogre.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// A bound on the drawn frames of one match, far beyond what it needs.
constexpr int kMaxFrames = 400000;
// The evening's matches are drawn at a quarter of the tick rate.
constexpr double kEveningFps = 15;
constexpr int kEveningTicksPerFrame = 5;

std::string setting(const char* name, const char* otherwise)
{
    const char* value = std::getenv(name);
    return value && *value ? value : otherwise;
}

// Frames of 1000/fps ms on the game's clock, rounded so that they add up
// exactly.
struct FixedRate
{
    double fps;
    long long frames = 0;
    long long operator()()
    {
        const long long before = std::llround(frames * 1000.0 / fps);
        ++frames;
        return std::llround(frames * 1000.0 / fps) - before;
    }
};

// Frames as long as they really take: the game's clock follows real time.
struct RealTime
{
    using Steady = std::chrono::steady_clock;
    Steady::time_point last = Steady::now();
    long long carriedUs = 0;
    long long operator()()
    {
        const Steady::time_point now = Steady::now();
        carriedUs += std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
        last = now;
        const long long ms = carriedUs / 1000;
        carriedUs -= ms * 1000;
        return ms;
    }
};

long long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long long peakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atoll(line.c_str() + 6);
    return 0;
}

// FNV-1a over every body's place and turn, bit for bit.
std::uint64_t finalPlacesHash()
{
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](float value) {
        unsigned char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        for (unsigned char b : bytes)
            hash = (hash ^ b) * 1099511628211ull;
    };
    for (MovingBody* body : app.mRendering->allBodies())
    {
        const Ogre::Vector3 place = body->getNode()->getPosition();
        const Ogre::Quaternion turn = body->getNode()->getOrientation();
        for (float v : {place.x, place.y, place.z, turn.w, turn.x, turn.y, turn.z})
            mix(v);
    }
    return hash;
}

// Least-squares growth per shot over the second half of the samples.
double growthPerShot(const std::vector<long long>& samples)
{
    const std::size_t from = samples.size() / 2;
    const double n = double(samples.size() - from);
    if (n < 2)
        return 0;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = from; i < samples.size(); ++i)
    {
        sx += double(i);
        sy += double(samples[i]);
        sxx += double(i) * double(i);
        sxy += double(i) * double(samples[i]);
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}
} // namespace

class WholeMatchBench : public WindowedGameTest
{
protected:
    void SetUp() override
    {
        mVideoMode = setting("FLICKPIT_BENCH_VIDEO_MODE", "320 x 240");
        WindowedGameTest::SetUp();
    }
};

TEST_F(WholeMatchBench, OneMatchAtTheGivenFrameRate)
{
    const std::string rate = setting("FLICKPIT_BENCH_FPS", "60");
    const unsigned seed = unsigned(std::stoul(setting("FLICKPIT_BENCH_SEED", "4")));
    enterMatch(seed % 2 ? "ENG" : "ITA");

    // The places are those of the last tick of play: the ceremony that
    // follows clears the scene.
    std::uint64_t places = 0;
    app.mRendering->mAfterTick = [&places] {
        if (gamePhase != GamePhase::kCeremony)
            places = finalPlacesHash();
    };
    std::unique_ptr<ComputerPlayer> computer;
    const std::string level = setting("FLICKPIT_BENCH_COMPUTER", "");
    Level computerLevel;
    if (LevelTable::fromName(level.c_str(), computerLevel))
    {
        computer = std::make_unique<ComputerPlayer>("OpenGL", computerLevel, seed);
        app.mSeats->seat("OpenGL", computer.get());
    }
    ScriptedPlayer player(*this, seed);
    if (rate == "uncapped")
        player.playOnTicks(RealTime{});
    else
    {
        const double fps = std::stod(rate);
        player.playOnTicks(FixedRate{fps});
        // Below the rate where a frame may hold more ticks than the game
        // runs in one (a quick look at a seed's match), let it run them.
        if (fps < SimulationTicker::kTicksPerSecond / SimulationTicker::kMaxTicksPerFrame)
            app.mRendering->mTicker.setMaxTicksPerFrame(
                int(std::ceil(SimulationTicker::kTicksPerSecond / fps)) + 1);
    }

    std::vector<long long> afterShot;
    const auto started = std::chrono::steady_clock::now();
    while (gamePhase != GamePhase::kCeremony && player.framesRendered() < kMaxFrames)
    {
        ASSERT_TRUE(player.step());
        if (gamePhase == GamePhase::kChooseFigure && int(afterShot.size()) < player.shotsFired())
            afterShot.push_back(residentKiB());
    }
    app.mSeats->seat("OpenGL", nullptr);
    ASSERT_EQ(gamePhase, GamePhase::kCeremony) << "no ceremony in " << kMaxFrames << " frames";
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf("match at %s frames/s: ceremony on tick %lld, %d:%d, %d shots, places %016llx "
                "(%d frames drawn in %.0f s)\n",
                rate.c_str(), player.ceremonyTick(), app.mReferee->mScoreDirectX,
                app.mReferee->mScoreOpenGL, player.shotsFired(),
                static_cast<unsigned long long>(places), player.framesRendered(),
                seconds);
    std::printf("memory at %s frames/s: resident after shot 1 %lld KiB, after shot %zu %lld "
                "KiB, growth over the second half %.1f KiB a shot, peak %lld KiB\n",
                rate.c_str(), afterShot.empty() ? 0 : afterShot.front(), afterShot.size(),
                afterShot.empty() ? 0 : afterShot.back(), growthPerShot(afterShot),
                peakResidentKiB());
    if (const char* trace = std::getenv("FLICKPIT_BENCH_MEMORY_TRACE"))
    {
        std::ofstream out(trace);
        for (std::size_t i = 0; i < afterShot.size(); ++i)
            out << i + 1 << " " << afterShot[i] << "\n";
    }
}

TEST_F(WholeMatchBench, AnEveningOfRematches)
{
    const int rematches = std::stoi(setting("FLICKPIT_BENCH_REMATCHES", "5"));
    const int goals = std::stoi(setting("FLICKPIT_BENCH_GOALS", "1"));
    const unsigned seed = unsigned(std::stoul(setting("FLICKPIT_BENCH_SEED", "4")));
    enterMatch("ENG");
    app.mReferee->mGoalsToWin = goals;
    for (int i = 0; i < Options::kMatchLengthCount; ++i)
        if (Options::kMatchLengths[i] == goals)
            app.mOptions.matchLength = i;
    std::vector<long long> atCeremony;
    for (int match = 0; match <= rematches; ++match)
    {
        const long long atKickOff = residentKiB();
        ScriptedPlayer player(*this, seed + unsigned(match));
        player.playOnTicks(FixedRate{kEveningFps});
        app.mRendering->mTicker.setMaxTicksPerFrame(kEveningTicksPerFrame);
        while (gamePhase != GamePhase::kCeremony && player.framesRendered() < kMaxFrames)
            ASSERT_TRUE(player.step());
        ASSERT_EQ(gamePhase, GamePhase::kCeremony);
        ASSERT_TRUE(renderFrames(60));
        atCeremony.push_back(residentKiB());
        std::printf("match %d: resident at its kick-off %lld KiB, at its ceremony %lld KiB "
                    "(%d shots, %d:%d)\n",
                    match + 1, atKickOff, atCeremony.back(), player.shotsFired(),
                    app.mReferee->mScoreDirectX, app.mReferee->mScoreOpenGL);
        if (match < rematches)
        {
            input.tap(KeyCodes::kReturn);
            ASSERT_TRUE(renderFrames(3));
            ASSERT_EQ(gamePhase, GamePhase::kChooseFigure);
        }
    }
    long long highest = 0;
    for (std::size_t i = 1; i < atCeremony.size(); ++i)
        highest = std::max(highest, atCeremony[i]);
    std::printf("evening: first ceremony %lld KiB, highest after a rematch %lld KiB (%+lld KiB), "
                "peak %lld KiB\n",
                atCeremony.front(), highest, highest - atCeremony.front(), peakResidentKiB());
}
