// Matches between two game processes on the loopback, each a headless game
// with the scripted player at its own side: the host plays OpenGL, the one
// who joins Direct-X, and only their decisions travel. Every process is
// bounded in time and killed after it.

#include "app/Application.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "motion/MovingBody.h"
#include "rules/Referee.h"
#include "tests/support/NetworkPeer.h"
#include "tests/support/RecordedMatches.h"

#include <gtest/gtest.h>

#include <Ogre.h>

#include <signal.h>

#include <chrono>
#include <thread>

namespace
{
// A whole match of the scripted players takes some seconds; under the
// sanitizers some tens.
constexpr int kMatchSeconds = 400;

using Role = NetworkPlay::Role;
using Ending = NetworkPlay::Ending;

// Every test builds its peers here from role, port, seed and goals to win; every other field keeps
// the value a default NetworkPeer has, and tests change those fields on the copy they get back.
NetworkPeer peer(Role role, std::uint16_t port, unsigned seed, int goals)
{
    NetworkPeer p;
    p.role = role;
    p.port = port;
    p.seed = seed;
    p.goalsToWin = goals;
    return p;
}

// Takes the peer by value and runs it to its end. Its report string is all that the child returns;
// the parent rebuilds a peer from it with NetworkPeer::fromReport.
std::string runInChild(NetworkPeer p)
{
    p.run();
    return p.report();
}

// Both sides must reach the ceremony with the same score, shot count and last hash. The hash must
// also be non-zero, so that two unset hashes cannot pass as equal. Neither side may have refused a
// message or kept an error.
void expectSameMatch(const NetworkPeer& host, const NetworkPeer& join)
{
    EXPECT_EQ(host.phase, GamePhase::kCeremony) << host.report();
    EXPECT_EQ(join.phase, GamePhase::kCeremony) << join.report();
    EXPECT_EQ(host.goalsOpenGL, join.goalsOpenGL);
    EXPECT_EQ(host.goalsDirectX, join.goalsDirectX);
    EXPECT_EQ(host.figures.shots, join.figures.shots);
    EXPECT_NE(host.lastHash, 0u);
    EXPECT_EQ(host.lastHash, join.lastHash);
    EXPECT_EQ(host.figures.refused, 0u);
    EXPECT_EQ(join.figures.refused, 0u);
    EXPECT_TRUE(host.error.empty()) << host.error;
    EXPECT_TRUE(join.error.empty()) << join.error;
}
} // namespace

TEST(NetworkMatchTest, TwoProcessesPlayAWholeMatchAndARematchToTheSameEnd)
{
    // Each test passes its own index here (0, 1, 2, 3 or 10).
    const std::uint16_t port = NetworkPeer::portForThisProcess(0);
    // Two matches in a row on each side; the test later expects matchesPlayed to be 2 on both.
    auto withRematch = [](NetworkPeer p) {
        p.matches = 2;
        return p;
    };
    PeerProcess host([&] { return runInChild(withRematch(peer(Role::kHost, port, 11, 3))); });
    PeerProcess join([&] { return runInChild(withRematch(peer(Role::kJoin, port, 12, 3))); });
    // The wait for each child is bounded by kMatchSeconds.
    const NetworkPeer h = NetworkPeer::fromReport(host.result(kMatchSeconds));
    const NetworkPeer j = NetworkPeer::fromReport(join.result(kMatchSeconds));
    expectSameMatch(h, j);
    EXPECT_EQ(h.matchesPlayed, 2);
    EXPECT_EQ(j.matchesPlayed, 2);
    // The last match's winner stopped at the three goals both peers were given.
    EXPECT_EQ(std::max(h.goalsOpenGL, h.goalsDirectX), 3);
    EXPECT_EQ(h.figures.desyncs, 0u);
    EXPECT_EQ(j.figures.desyncs, 0u);
    // Each side's decisions were all taken by the other computer.
    EXPECT_EQ(h.figures.decisionsSent, j.figures.decisionsTaken);
    EXPECT_EQ(j.figures.decisionsSent, h.figures.decisionsTaken);
    EXPECT_GT(h.figures.decisionsSent, 0u);
    EXPECT_GT(j.figures.decisionsSent, 0u);
    // Each side's summary of score, shots and final places is checked under its own name; the test
    // takes an empty answer as agreement with the record.
    for (const NetworkPeer* p : {&h, &j})
        EXPECT_EQ(RecordedMatches::check(
                      std::string("network 11 with 12 and a rematch, ") +
                          (p == &h ? "host" : "join"),
                      "score " + std::to_string(p->goalsOpenGL) + ":" +
                          std::to_string(p->goalsDirectX) + " shots " +
                          std::to_string(p->figures.shots) + " places " +
                          std::to_string(p->placesHash)),
                  "");
}

TEST(NetworkMatchTest, ADropOfAFewSecondsIsRiddenOut)
{
    const std::uint16_t port = NetworkPeer::portForThisProcess(1);
    PeerProcess host([&] { return runInChild(peer(Role::kHost, port, 21, 2)); });
    PeerProcess join([&] { return runInChild(peer(Role::kJoin, port, 22, 2)); });
    // The match gets two seconds to start before the joiner is frozen.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    // The one who joins stands still for three seconds, as if the network
    // had dropped, and goes on.
    join.signal(SIGSTOP);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    join.signal(SIGCONT);
    const NetworkPeer h = NetworkPeer::fromReport(host.result(kMatchSeconds));
    const NetworkPeer j = NetworkPeer::fromReport(join.result(kMatchSeconds));
    expectSameMatch(h, j);
    // The host must not have ended the meeting during the three-second silence.
    EXPECT_EQ(h.ending, Ending::kNone);
}

TEST(NetworkMatchTest, APeerKilledInTheMiddleOfItsShotIsNoticedWithinSeconds)
{
    const std::uint16_t port = NetworkPeer::portForThisProcess(2);
    PeerProcess host([&] { return runInChild(peer(Role::kHost, port, 31, 3)); });
    PeerProcess join([&] {
        NetworkPeer p = peer(Role::kJoin, port, 32, 3);
        // Gone without a word, while its own first shot runs.
        p.afterStep = [](NetworkPeer&) {
            // SIGKILL ends the process at once, with no cleanup, so the host can learn of the loss
            // only by noticing the silence.
            if (gamePhase == GamePhase::kShot && app.mReferee->getAttackingTeam() == "Direct-X")
                raise(SIGKILL);
        };
        return runInChild(p);
    });
    // A child that was killed gives back an empty result.
    EXPECT_EQ(join.result(kMatchSeconds), "");
    // The delay is measured from the join's death, as seen here, to the host's report, whose wait
    // is capped at 30 seconds.
    const auto gone = std::chrono::steady_clock::now();
    const NetworkPeer h = NetworkPeer::fromReport(host.result(30));
    const auto noticed = std::chrono::steady_clock::now();
    EXPECT_EQ(h.state, NetworkPlay::State::kEnded) << h.report();
    EXPECT_EQ(h.ending, Ending::kPeerLost) << h.report();
    EXPECT_LT(noticed - gone, std::chrono::seconds(12));
    EXPECT_TRUE(h.error.empty()) << h.error;
}

TEST(NetworkMatchTest, MatchesThatDifferAfterAShotTakeTheHostsMatch)
{
    const std::uint16_t port = NetworkPeer::portForThisProcess(3);
    PeerProcess host([&] { return runInChild(peer(Role::kHost, port, 41, 2)); });
    PeerProcess join([&] {
        NetworkPeer p = peer(Role::kJoin, port, 42, 2);
        // After the first shot, a figure far from play is nudged on this
        // computer only: the next comparison finds it.
        p.afterStep = [nudged = false](NetworkPeer& self) mutable {
            // Runs once only, after the play exists and its first shot is done.
            if (nudged || !self.play || self.play->figures().shots < 1)
                return;
            MovingBody* figure = app.mRendering->allBodies().front();
            Ogre::Vector3 at = figure->getNode()->getPosition();
            at.x += 0.75f;
            figure->getNode()->setPosition(at);
            // Node and record are moved together, so this side stays consistent with itself and
            // differs only from the other computer.
            figure->setPositionOnly(at);
            nudged = true;
        };
        return runInChild(p);
    });
    const NetworkPeer h = NetworkPeer::fromReport(host.result(kMatchSeconds));
    const NetworkPeer j = NetworkPeer::fromReport(join.result(kMatchSeconds));
    expectSameMatch(h, j);
    // At least one comparison caught the nudge, and both sides counted the same number.
    EXPECT_GE(h.figures.desyncs, 1u);
    EXPECT_EQ(h.figures.desyncs, j.figures.desyncs);
}

// How a meeting ends before any match: the cases of the join screen.
struct Meeting
{
    // Also the name of the test instance and what PrintTo shows.
    const char* name;
    // False starts no host, so the joiner knocks on a port where nobody listens.
    bool hosted;
    // An empty string keeps the peer's own version.
    const char* joinVersion;
    // Another joiner takes the match first, so the joiner under test finds it busy.
    bool secondJoiner;
    Ending joinEnding;
    Ending hostEnding;
};

// gtest calls this to print a parameter, so failures show the case name instead of raw bytes.
void PrintTo(const Meeting& m, std::ostream* out)
{
    *out << m.name;
}

class NetworkMeetingTest : public ::testing::TestWithParam<Meeting>
{
};

TEST_P(NetworkMeetingTest, EndsWithItsReason)
{
    const Meeting& m = GetParam();
    const std::uint16_t port = NetworkPeer::portForThisProcess(10);
    auto hostPeer = peer(Role::kHost, port, 51, 1);
    // One tick is enough to meet and leave; the hosted lambda below may raise it.
    hostPeer.maxTicks = 1; // meets, and leaves at once
    std::unique_ptr<PeerProcess> host;
    if (m.hosted)
        host = std::make_unique<PeerProcess>([&] {
            NetworkPeer p = hostPeer;
            // Waits long enough for a second knock.
            p.maxTicks = m.secondJoiner ? 200000 : 1;
            return runInChild(p);
        });
    std::unique_ptr<PeerProcess> first;
    if (m.secondJoiner)
    {
        first = std::make_unique<PeerProcess>([&] {
            NetworkPeer p = peer(Role::kJoin, port, 52, 1);
            p.maxTicks = 200000;
            return runInChild(p);
        });
        // The first joiner gets two seconds to take the match before the second one knocks.
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    PeerProcess join([&] {
        NetworkPeer p = peer(Role::kJoin, port, 53, 1);
        // Only a non-empty string replaces the peer's version.
        if (*m.joinVersion)
            p.version = m.joinVersion;
        p.maxTicks = 1;
        return runInChild(p);
    });
    const NetworkPeer j = NetworkPeer::fromReport(join.result(60));
    EXPECT_EQ(j.state, NetworkPlay::State::kEnded) << j.report();
    EXPECT_EQ(j.ending, m.joinEnding) << j.report();
    // With a second joiner the host keeps playing for up to 200000 ticks, so its result is not
    // read.
    if (host && !m.secondJoiner)
    {
        const NetworkPeer h = NetworkPeer::fromReport(host->result(60));
        EXPECT_EQ(h.ending, m.hostEnding) << h.report();
    }
}

// The last argument names each instance after Meeting::name.
INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkMeetingTest,
    ::testing::Values(
        Meeting{"NobodyAnswers", false, "", false, Ending::kNoAnswer, Ending::kNone},
        Meeting{"AnotherVersion", true, "0-other", false, Ending::kRefusedVersion,
                Ending::kRefusedVersion},
        Meeting{"TheMatchIsTaken", true, "", true, Ending::kRefusedBusy, Ending::kNone}),
    [](const ::testing::TestParamInfo<Meeting>& info) { return info.param.name; });
