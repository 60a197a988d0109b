// Network play between two game processes on the loopback, the scripted
// player at both sides: what a whole match sends (bytes and messages, per
// match and per shot) and whether both computers end on the same match
// hash; then a stretch played at the pace of a real game (60 ticks a
// second) for the delay from a decision on one computer to its taking on
// the other. Not a test: it prints figures.
//
//   flickpit_bench_network [MATCHES] [REAL_TIME_SECONDS]

#include "match/GamePhase.h"
#include "tests/support/NetworkPeer.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
constexpr int kMatchSeconds = 600;

struct Pair
{
    NetworkPeer host;
    NetworkPeer join;
};

Pair playPair(unsigned seed, bool realTime, long long maxTicks, int offset)
{
    const std::uint16_t port = NetworkPeer::portForThisProcess(offset);
    auto peer = [&](NetworkPlay::Role role, unsigned s) {
        NetworkPeer p;
        p.role = role;
        p.port = port;
        p.seed = s;
        p.realTime = realTime;
        p.maxTicks = maxTicks;
        return p;
    };
    NetworkPeer hostPeer = peer(NetworkPlay::Role::kHost, seed * 2);
    NetworkPeer joinPeer = peer(NetworkPlay::Role::kJoin, seed * 2 + 1);
    PeerProcess host([&] {
        hostPeer.run();
        return hostPeer.report();
    });
    PeerProcess join([&] {
        joinPeer.run();
        return joinPeer.report();
    });
    return {NetworkPeer::fromReport(host.result(kMatchSeconds)),
            NetworkPeer::fromReport(join.result(kMatchSeconds))};
}
} // namespace

int main(int argc, char** argv)
{
    const int matches = argc > 1 ? std::atoi(argv[1]) : 5;
    const int realSeconds = argc > 2 ? std::atoi(argv[2]) : 60;

    std::printf("== whole matches, as fast as they go (%d)\n", matches);
    std::printf("%-5s %-6s %6s %10s %10s %9s %9s %8s %s\n", "seed", "score", "shots", "host B",
                "join B", "msgs", "msg/shot", "desyncs", "same hash");
    int same = 0;
    for (int m = 1; m <= matches; ++m)
    {
        const Pair p = playPair(unsigned(m), false, 2000000, m);
        const bool ended = p.host.phase == GamePhase::kCeremony && p.join.phase == GamePhase::kCeremony;
        const bool sameHash = ended && p.host.lastHash == p.join.lastHash;
        same += sameHash;
        const double messages = double(p.host.figures.messagesSent + p.join.figures.messagesSent);
        std::printf("%-5d %d:%-4d %6u %10llu %10llu %9.0f %9.2f %8u %s\n", m, p.host.goalsOpenGL,
                    p.host.goalsDirectX, p.host.figures.shots,
                    (unsigned long long)p.host.figures.bytesSent,
                    (unsigned long long)p.join.figures.bytesSent, messages,
                    p.host.figures.shots ? messages / p.host.figures.shots : 0.0,
                    p.host.figures.desyncs, sameHash ? "yes" : (ended ? "NO" : "not ended"));
    }
    std::printf("same final hash on both computers: %d of %d matches\n\n", same, matches);

    std::printf("== %d s at a real game's pace (60 ticks a second)\n", realSeconds);
    const Pair p = playPair(unsigned(matches + 1), true, 60LL * realSeconds, matches + 1);
    for (const NetworkPeer* side : {&p.host, &p.join})
        std::printf("%-8s took %llu decisions of the other computer: delay median %.2f ms, "
                    "longest %.2f ms (a tick is 16.67 ms)\n",
                    side == &p.host ? "host" : "joiner",
                    (unsigned long long)side->figures.decisionsTaken, side->medianDelay / 1000.0,
                    side->worstDelay / 1000.0);
    std::printf("shots %u, hashes compared and equal: %s\n", p.host.figures.shots,
                p.host.lastHash == p.join.lastHash ? "yes" : "NO");
    return 0;
}
