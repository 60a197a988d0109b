#pragma once

#include "net/NetworkPlay.h"
#include "tests/support/RecordedMatches.h"

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>

// One computer of a network match without a display: a headless game, its
// network play (hosting or joining on the loopback) with the other side
// seated for the other computer, and the scripted player at this side's
// mouse and keyboard. Played in a process of its own (see PeerProcess),
// to the ceremony, to a bound of ticks or until the network play ends.
struct NetworkPeer
{
    NetworkPlay::Role role = NetworkPlay::Role::kHost;
    std::uint16_t port = 0;
    unsigned seed = 1;
    int goalsToWin = 3;
    long long maxTicks = 2000000;
    // The version this computer says it runs.
    std::string version = NetworkPlay::gameVersion();
    // Matches played one after the other, each new one once both
    // computers asked for the rematch at the ceremony.
    int matches = 1;
    // As a player's game runs: a tick every 1/60 s of the wall clock, the
    // scripted player acting on tick boundaries (else as fast as it goes).
    bool realTime = false;
    // Called after every step of play (the test disturbs the match there).
    std::function<void(NetworkPeer&)> afterStep;

    // What came of it.
    int phase = 0;
    int matchesPlayed = 0;
    long long ticks = 0;
    int goalsOpenGL = 0;
    int goalsDirectX = 0;
    NetworkPlay::State state = NetworkPlay::State::kWaiting;
    NetworkPlay::Ending ending = NetworkPlay::Ending::kNone;
    NetworkPlay::Figures figures;
    std::uint64_t lastHash = 0;
    // Every body's place at the end, hashed bit for bit.
    std::uint64_t placesHash = 0;
    // Microseconds from a decision on the other computer to its taking
    // here: the middle one and the longest.
    std::uint64_t medianDelay = 0;
    std::uint64_t worstDelay = 0;
    std::string error;
    NetworkPlay* play = nullptr;

private:
    PlacesAtRest mPlaces;
    // At the ceremony: both ask for a rematch, and it begins; false if it
    // did not come within the bound.
    bool rematch(class HeadlessGame& game);
public:

    void run();
    // One line of key=value pairs, and back.
    std::string report() const;
    static NetworkPeer fromReport(const std::string& line);

    // A free-looking loopback port for this process's matches.
    static std::uint16_t portForThisProcess(int offset);
};

// A child process: runs `body` and writes what it returns to the parent.
class PeerProcess
{
public:
    explicit PeerProcess(const std::function<std::string()>& body);
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    // What the child wrote, once it ended; "" if it had not ended within
    // `seconds` (it is then killed) or wrote nothing.
    std::string result(int seconds);
    void signal(int sig);
    pid_t pid() const { return mPid; }

private:
    pid_t mPid = -1;
    int mRead = -1;
};
