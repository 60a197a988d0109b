#pragma once

#include "match/Decision.h"
#include "match/SideController.h"
#include "net/Connection.h"
#include "net/Message.h"
#include "net/PeerAddress.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A match between two computers. The host plays OpenGL and kicks off, the
// one who joins plays Direct-X; each plays its own side through its own
// mouse and keyboard, and only the decisions travel: the figure picked,
// the aim, the power marker's start and stop, the answers, the
// goalkeeper's place. Both computers take them in the same order at the
// same point of the match and so compute the same match. After every shot
// they compare a hash of the match; when they differ the host's match is
// sent and taken over. Everything the other computer sends is checked
// before it counts; anything else is refused with a line in the log.
class NetworkPlay
{
public:
    enum class Role
    {
        kHost,
        kJoin
    };
    enum class State
    {
        kWaiting,    // the host waits for someone to join
        kConnecting, // the one who joins waits for the host to answer
        kAgreeing,   // connected: versions are being compared
        kPlaying,    // agreed: the match is on
        kEnded,      // over: ending() tells why
    };
    enum class Ending
    {
        kNone,
        kLeft,           // this player left (or cancelled)
        kPeerLeft,       // the other player left the match
        kPeerLost,       // the other computer went silent
        kNoAnswer,       // nobody answered at the address
        kRefusedVersion, // the two computers run different versions
        kRefusedBusy,    // the host already plays with someone
        kUnknownHost,    // the address could not be looked up
        kPortInUse,      // the port cannot be listened on
    };

    static constexpr const char* kHostSide = "OpenGL";
    static constexpr const char* kJoinSide = "Direct-X";
    // Decisions of the other side waiting for their moment, at most; a
    // peer that sends more is refused.
    static constexpr std::size_t kMostQueued = 256;

    // The game's own version, which both computers must run.
    static std::string gameVersion();

    static std::unique_ptr<NetworkPlay> host(std::uint16_t port,
                                             const std::string& version = gameVersion());
    static std::unique_ptr<NetworkPlay> join(const PeerAddress& to,
                                             const std::string& version = gameVersion());
    // Already agreed, with no line to anyone: what would come from the
    // other computer is handed to received() (the tests feed it so).
    static std::unique_ptr<NetworkPlay> offline(Role role);
    ~NetworkPlay();
    NetworkPlay(const NetworkPlay&) = delete;
    NetworkPlay& operator=(const NetworkPlay&) = delete;

    // Takes what came from the other computer; called every frame, also
    // while a still screen rests. True when something came.
    bool service();

    Role role() const { return mRole; }
    State state() const { return mState; }
    Ending ending() const { return mEnding; }
    // The other computer's version, once known.
    const std::string& peerVersion() const { return mPeerVersion; }
    const std::string& localSide() const;
    const std::string& remoteSide() const;
    // Seated for the other computer's side: it plays that side's decisions
    // as they come, and holds this player while the hashes are compared.
    SideController* remoteController() { return mRemote.get(); }
    // The host's first-to-so-many goals, for both computers.
    int goalsToWin() const { return mGoalsToWin; }
    void setGoalsToWin(int goals) { mGoalsToWin = goals; }
    std::uint16_t port() const { return mConnection.port(); }

    // A new match at 0 : 0: this player wants one (sent once), the other
    // one does, both do.
    void wantRematch();
    bool localWantsRematch() const { return mLocalWantsRematch; }
    bool peerWantsRematch() const { return mPeerWantsRematch; }
    bool rematchAgreed() const { return mLocalWantsRematch && mPeerWantsRematch; }
    // A new match began on this computer: what was queued and compared
    // belonged to the last one.
    void newMatch();

    // This player leaves (or cancels waiting or connecting): the other one
    // is told.
    void leave();

    // Between two ticks of the match (through the seated controller).
    void afterTick();
    // The player at this computer waits for the shot's hashes to agree.
    bool holdsTheMatch() const;

    // What the benchmark and the tests read.
    struct Figures
    {
        std::uint64_t bytesSent = 0;
        std::uint64_t messagesSent = 0;
        std::uint64_t decisionsSent = 0;
        std::uint64_t decisionsTaken = 0;
        std::uint32_t shots = 0;
        std::uint32_t desyncs = 0;
        std::uint32_t refused = 0;
        // Microseconds from a decision on the other computer to its taking here.
        std::vector<std::uint64_t> delays;
    };
    Figures figures() const;

    // What came from the other computer: checked, then counted or refused.
    void received(const std::vector<std::uint8_t>& bytes);
    // The hash after the last shot (0 before any).
    std::uint64_t lastHash() const { return mLastHash; }
    // Shots of this match compared so far, and the other side's decisions
    // taken since the network play began.
    std::uint32_t shotsOfThisMatch() const { return mShots; }
    std::uint64_t decisionsTaken() const { return mFigures.decisionsTaken; }

    // Steady clock in microseconds, the same for every process of the machine.
    static std::uint64_t nowMicros();

private:
    NetworkPlay(Role role, const std::string& version);

    void end(Ending why);
    void send(const Message& m);
    void refuse(const std::string& why);
    void agree(const Message& m);
    // The host's match after a shot whose hashes differed.
    void takeTheHostsMatch(const Message& m);
    void queue(const Message& m);
    void decisionTaken(const Decision& d, const std::string& side);
    void flushPending();
    void shotEnded();
    void judgeShot();
    void takeQueuedDecisions();
    void noteScore();
    void logRematchAgreed() const;

    Role mRole;
    std::string mVersion;
    std::string mPeerVersion;
    State mState = State::kWaiting;
    Ending mEnding = Ending::kNone;
    Connection mConnection;
    std::unique_ptr<SideController> mRemote;
    int mGoalsToWin = 3;

    // Decisions of this side: numbered; an aim or a goalkeeper's slide is
    // sent once a tick, the latest of them.
    std::uint32_t mSentSerial = 0;
    std::optional<Message> mPending;
    // Decisions of the other side, in order, waiting for their moment.
    std::uint32_t mReceivedSerial = 0;
    std::deque<Message> mQueue;

    // The shots' hashes: this computer's, and the other's as they come. A
    // shot runs from its flick until the match stands still again.
    bool mShotRunning = false;
    std::uint32_t mShots = 0;
    bool mAwaitingVerdict = false;
    std::map<std::uint32_t, std::uint64_t> mPeerHashes;
    std::uint64_t mLastHash = 0;

    bool mLocalWantsRematch = false;
    bool mPeerWantsRematch = false;

    // What the log last told of this match.
    std::pair<int, int> mLoggedScore{0, 0};
    bool mCeremonyLogged = false;

    Figures mFigures;
};
