/*
 * Keeps two computers' copies of one match in step by sending only each side's decisions and
 * comparing a hash after every shot. service() drains the connection each frame and hands bytes to
 * received(): before play they go to the greeting in agree(), and during play decisions are
 * numbered and queued while hashes, verdicts and snapshots are checked against the shot this
 * computer waits for. The match reports every decision through the hook set in the constructor,
 * and only this side's decisions are sent. The seated RemoteSide calls afterTick() between ticks:
 * it sends the latest slide, closes a shot once play stands still, lets the host judge the hashes
 * and plays queued decisions. While a verdict is awaited, holdsTheMatch() is true and queued
 * decisions wait.
 */
#include "net/NetworkPlay.h"

#include "app/Application.h"
#include "match/Decisions.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/Seats.h"
#include "net/MatchSnapshot.h"
#include "rules/Referee.h"

#include <OgreLogManager.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <unistd.h>

#ifndef FLICKPIT_VERSION
#error "FLICKPIT_VERSION (the project's version) is set by CMakeLists.txt"
#endif

namespace
{
// Writes only while the engine's log manager exists, so lines logged before it is made or after it
// is gone are dropped.
void log(const std::string& line)
{
    if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr())
        logs->logMessage("Network: " + line);
}

// The network play the match's decisions are told to: the newest.
NetworkPlay* gListening = nullptr;

// FLICKPIT_NET_TRACE=1: every decision sent and taken, every shot's hash
// and where a match taken over differed, on standard error.
bool tracing()
{
    // Read once, on the first call, so setting the variable later has no effect; only its presence
    // is checked, so any value, even 0, turns tracing on.
    static const bool on = std::getenv("FLICKPIT_NET_TRACE") != nullptr;
    return on;
}

void trace(const std::string& line)
{
    if (!tracing())
        return;
    // The process id tells two games on one machine apart in a shared terminal; the line is built
    // whole and written with one insertion rather than in pieces.
    const std::string whole = "[" + std::to_string(getpid()) + "] " + line + "\n";
    std::cerr << whole << std::flush;
}

std::string described(const Decision& d)
{
    std::ostringstream out;
    out << int(d.kind) << " body " << d.body << " yes " << d.yes;
    // Nine significant digits tell any two different float values apart, so the traces of both
    // computers can be compared value by value.
    out.precision(9);
    for (float v : d.values)
        out << " " << v;
    return out.str();
}

// Where this computer's match differs from the host's, byte by byte.
std::string differences(const std::vector<std::uint8_t>& own, const std::vector<std::uint8_t>& host)
{
    std::string at;
    // Only the common length is compared, so bytes past the shorter snapshot are not reported: own
    // {1,2,3} against host {1,5} gives " 1".
    for (std::size_t i = 0; i < own.size() && i < host.size(); ++i)
        if (own[i] != host[i])
            at += " " + std::to_string(i);
    return at;
}

bool isMoving(int phase)
{
    // The phases in which a flicked shot is still in motion; afterTick() ends the shot on the
    // first tick in neither.
    return phase == GamePhase::kShot || phase == GamePhase::kDefensiveMove;
}

bool isSlide(Decision::Kind kind)
{
    // Aims and goalkeeper places are slides where only the latest counts: this side sends at most
    // one a tick, and a queued one is replaced by a newer one of the same kind.
    return kind == Decision::Kind::kAim || kind == Decision::Kind::kKeeperAt;
}

bool matchIsOn()
{
    // False while no scene is built, on start screens and during the ceremony, so queue() checks
    // whose turn it is only during play.
    return app.mRendering && app.mRendering->isSceneBuilt() && gamePhase != GamePhase::kCeremony &&
           !GamePhase::isStartScreen(gamePhase);
}

// The other computer's side, seated in the match: its decisions are
// played as they come, between two ticks.
class RemoteSide : public SideController
{
public:
    // Each hook forwards to the NetworkPlay, which owns this seat through mRemote, so the
    // reference lives as long as the seat does.
    explicit RemoteSide(NetworkPlay& play) : mPlay(play) {}
    void afterTick() override { mPlay.afterTick(); }
    void newMatch() override { mPlay.newMatch(); }
    bool holdsTheMatch() const override { return mPlay.holdsTheMatch(); }
    bool playsOnAnotherComputer() const override { return true; }

private:
    NetworkPlay& mPlay;
};
} // namespace

std::string NetworkPlay::gameVersion()
{
    // Set at build time; host() and join() default to it, and the greeting requires both
    // computers' strings to be equal.
    return FLICKPIT_VERSION;
}

std::uint64_t NetworkPlay::nowMicros()
{
    // steady_clock never goes back, but its starting point belongs to one machine, so differences
    // between readings taken on two machines mean little.
    return std::uint64_t(std::chrono::duration_cast<std::chrono::microseconds>(
                             std::chrono::steady_clock::now().time_since_epoch())
                             .count());
}

NetworkPlay::NetworkPlay(Role role, const std::string& version)
    : mRole(role), mVersion(version), mRemote(std::make_unique<RemoteSide>(*this))
{
    // The lambda captures this, so the destructor must remove it; a newer NetworkPlay replaces the
    // hook and becomes gListening.
    Match::shown().decisionTaken = [this](const Decision& d, const std::string& side) {
        decisionTaken(d, side);
    };
    gListening = this;
}

NetworkPlay::~NetworkPlay()
{
    // Only the newest play detaches the hook: an older one destroyed later must not clear the hook
    // a newer one installed.
    if (gListening != this)
        return;
    Match::shown().decisionTaken = nullptr;
    gListening = nullptr;
}

std::unique_ptr<NetworkPlay> NetworkPlay::host(std::uint16_t port, const std::string& version)
{
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<NetworkPlay> play(new NetworkPlay(Role::kHost, version));
    std::string error;
    // A failed listen still returns a play, already ended with kPortInUse, so the caller reads the
    // reason from ending() instead of getting a null pointer.
    if (!play->mConnection.listen(port, error))
    {
        log(error);
        play->end(Ending::kPortInUse);
        return play;
    }
    log("hosting on port " + std::to_string(port));
    // Stays waiting until service() sees the connection report kConnected.
    play->mState = State::kWaiting;
    return play;
}

std::unique_ptr<NetworkPlay> NetworkPlay::join(const PeerAddress& to, const std::string& version)
{
    std::unique_ptr<NetworkPlay> play(new NetworkPlay(Role::kJoin, version));
    std::string error;
    if (!play->mConnection.connect(to, error))
    {
        log("cannot join " + to.text() + ": " + error);
        play->end(Ending::kUnknownHost);
        return play;
    }
    log("joining " + to.text());
    // Stays connecting until service() sees kConnected, or kDisconnected, which ends with
    // kNoAnswer.
    play->mState = State::kConnecting;
    return play;
}

std::unique_ptr<NetworkPlay> NetworkPlay::offline(Role role)
{
    std::unique_ptr<NetworkPlay> play(new NetworkPlay(role, gameVersion()));
    // Starting in kPlaying makes received() treat the first message as part of a match rather than
    // a greeting; the version is this game's own.
    play->mState = State::kPlaying;
    return play;
}

const std::string& NetworkPlay::localSide() const
{
    // Static strings keep the returned references valid after the call.
    static const std::string host = kHostSide, join = kJoinSide;
    return mRole == Role::kHost ? host : join;
}

const std::string& NetworkPlay::remoteSide() const
{
    static const std::string host = kHostSide, join = kJoinSide;
    return mRole == Role::kHost ? join : host;
}

void NetworkPlay::end(Ending why)
{
    // Only the first ending counts: a later call, such as leave() after the peer is lost, keeps
    // the first reason.
    if (mState == State::kEnded)
        return;
    mState = State::kEnded;
    mEnding = why;
    // With the queue empty and no verdict awaited, afterTick() has nothing left to play.
    mQueue.clear();
    mAwaitingVerdict = false;
}

void NetworkPlay::send(const Message& m)
{
    mConnection.send(m.encode());
}

bool NetworkPlay::service()
{
    bool something = false;
    Connection::Event event;
    // A match that begins here (agreed, or a rematch both players want)
    // begins before anything the other computer sent after it is taken:
    // the rest waits for the next call.
    while (mState != State::kEnded && !rematchAgreed() && mConnection.poll(event))
    {
        something = true;
        // Taken before the event is handled: if this event starts the match, the check at the
        // bottom stops the loop right after it.
        const bool agreeing = mState != State::kPlaying;
        switch (event.kind)
        {
        case Connection::Event::Kind::kConnected:
            mState = State::kAgreeing;
            // Only the one who joins speaks first; the host waits for its hello in agree().
            if (mRole == Role::kJoin)
                send(Message::hello(mVersion));
            break;
        case Connection::Event::Kind::kBusyKnock:
            log("a second computer knocked: it is told the match is taken");
            // Answered on the knocker's own line; the current peer and the state are left as they
            // are.
            mConnection.sendToKnocker(
                Message::refuse(Message::Refusal::kBusy, mVersion).encode());
            break;
        case Connection::Event::Kind::kReceived:
            received(event.bytes);
            break;
        case Connection::Event::Kind::kDisconnected:
            // A drop while connecting means nobody answered; a host whose joiner left mid-greeting
            // waits for another; any other drop, including during play, ends with kPeerLost.
            if (mState == State::kConnecting)
                end(Ending::kNoAnswer);
            else if (mState == State::kAgreeing && mRole == Role::kHost)
                mState = State::kWaiting; // the one who knocked went: wait on
            else
                end(Ending::kPeerLost);
            log("the other computer is gone");
            break;
        }
        if (agreeing && mState == State::kPlaying)
            break;
    }
    return something;
}

void NetworkPlay::refuse(const std::string& why)
{
    ++mFigures.refused;
    log("refused from the other computer: " + why);
}

void NetworkPlay::received(const std::vector<std::uint8_t>& bytes)
{
    std::string why;
    // Bytes that do not decode are counted as refused; the connection stays open.
    const std::optional<Message> decoded = Message::decode(bytes.data(), bytes.size(), why);
    if (!decoded)
    {
        refuse(why);
        return;
    }
    const Message& m = *decoded;
    // Before play every message belongs to the greeting; service() stops polling once ended, so
    // kEnded reaches here only through a direct call.
    if (mState == State::kAgreeing || mState == State::kConnecting || mState == State::kWaiting)
    {
        agree(m);
        return;
    }
    switch (m.type)
    {
    case Message::Type::kDecision:
        queue(m);
        break;
    case Message::Type::kShotHash:
        // Only the joiner sends hashes, and the cap bounds the map. Keyed by shot, so a hash that
        // arrives before the host's own shot has ended waits there for judgeShot().
        if (mRole != Role::kHost || mPeerHashes.size() > kMostQueued)
            refuse("a hash the host did not ask for");
        else
            mPeerHashes[m.shot] = m.hash;
        break;
    case Message::Type::kVerdict:
        // Taken only by the joiner, only while it waits, and only for the shot it has just
        // counted; a verdict for an earlier shot fails m.shot != mShots.
        if (mRole != Role::kJoin || !mAwaitingVerdict || m.shot != mShots)
            refuse("a verdict on no shot this computer waits for");
        else
            mAwaitingVerdict = false;
        break;
    case Message::Type::kSnapshot:
        if (mRole != Role::kJoin || !mAwaitingVerdict || m.shot != mShots)
            refuse("a match sent for no shot this computer waits for");
        else
            takeTheHostsMatch(m);
        break;
    case Message::Type::kRematch:
        // Logged the first time only, but every request checks again whether both players now
        // agree, which stops service() from reading further.
        if (!mPeerWantsRematch)
            log("the other player asks for a rematch");
        mPeerWantsRematch = true;
        logRematchAgreed();
        break;
    case Message::Type::kBye:
        log("the other player left the match");
        end(Ending::kPeerLeft);
        break;
    default:
        // Any other type, such as a hello, welcome or refuse arriving after the greeting.
        refuse("a greeting in the middle of a match");
        break;
    }
}

// The greeting: the one who joins says its version, the host takes it (and
// tells its match length) or refuses it.
void NetworkPlay::agree(const Message& m)
{
    // The host checks both the protocol number and the exact version string; any mismatch is
    // answered with a refusal, the line is closed and the play ends.
    if (mRole == Role::kHost && m.type == Message::Type::kHello)
    {
        mPeerVersion = m.version;
        if (m.protocol != Message::kProtocol || m.version != mVersion)
        {
            log("refused a computer running version " + m.version);
            send(Message::refuse(Message::Refusal::kVersion, mVersion));
            mConnection.close();
            end(Ending::kRefusedVersion);
            return;
        }
        // The welcome carries the host's goal count, which the joiner adopts, so the host's
        // setGoalsToWin() decides for both.
        send(Message::welcome(mVersion, mGoalsToWin));
        mState = State::kPlaying;
        log("playing with a computer running version " + m.version);
        return;
    }
    if (mRole == Role::kJoin && m.type == Message::Type::kWelcome)
    {
        mPeerVersion = m.version;
        mGoalsToWin = m.goals;
        mState = State::kPlaying;
        log("the host took the match, to " + std::to_string(mGoalsToWin) + " goals");
        return;
    }
    if (mRole == Role::kJoin && m.type == Message::Type::kRefuse)
    {
        mPeerVersion = m.version;
        // A busy refusal ends with kRefusedBusy; any other reason is reported as a version
        // refusal.
        end(m.refusal == Message::Refusal::kBusy ? Ending::kRefusedBusy : Ending::kRefusedVersion);
        mConnection.close();
        return;
    }
    // Anything else, such as a decision before the hello or a welcome sent to the host, is counted
    // as refused while the greeting goes on waiting.
    refuse("a message before the greeting");
}

void NetworkPlay::takeTheHostsMatch(const Message& m)
{
    // The joiner's own match is captured before apply() overwrites it, and only when tracing,
    // since the capture serves only the trace line.
    if (tracing())
        trace("the match differs from the host's at bytes" +
              differences(MatchSnapshot::capture(Match::shown()), m.snapshot));
    // If apply() rejects the snapshot, the joiner goes on waiting for a verdict, so its queued
    // decisions stay held.
    if (!MatchSnapshot::apply(Match::shown(), m.snapshot))
    {
        refuse("a match this game cannot hold");
        return;
    }
    ++mFigures.desyncs;
    // The hash is taken again from the match as it now stands, so lastHash() describes the match
    // taken over.
    mLastHash = MatchSnapshot::hashOfMatch(Match::shown());
    mAwaitingVerdict = false;
    log("after shot " + std::to_string(m.shot) +
        " the two matches differed: the host's match was taken over");
}

void NetworkPlay::queue(const Message& m)
{
    // Serials must run from 1 without gaps: after 4, a 6 is refused without advancing
    // mReceivedSerial, so a later 5 is still taken.
    if (m.serial != mReceivedSerial + 1)
    {
        refuse("decision " + std::to_string(m.serial) + " after " +
               std::to_string(mReceivedSerial));
        return;
    }
    // While this side is to move and the match stands still for it, the
    // other side has nothing to decide.
    if (matchIsOn() && !mAwaitingVerdict && Seats::sideToAct(Match::shown()) == localSide())
    {
        refuse("a decision out of turn");
        return;
    }
    if (mQueue.size() >= kMostQueued)
    {
        refuse("more decisions than a match waits for");
        return;
    }
    mReceivedSerial = m.serial;
    // An aim not yet taken is passed by the next one.
    if (!mQueue.empty() && isSlide(m.decision.kind) && mQueue.back().decision.kind == m.decision.kind)
        mQueue.back() = m;
    else
        mQueue.push_back(m);
}

void NetworkPlay::decisionTaken(const Decision& d, const std::string& side)
{
    // Outside play nothing is sent and no shot is marked as running.
    if (mState != State::kPlaying)
        return;
    // Whichever side flicked, the shot is compared once it came to rest.
    if (d.kind == Decision::Kind::kFlick)
        mShotRunning = true;
    // The other side's decisions, played here from the queue, are not echoed back.
    if (side != localSide())
        return;
    // The serial is given only at sending, so a slide replaced within the tick takes no number and
    // the peer's serials stay gapless.
    Message m = Message::decisionMessage(0, d, nowMicros());
    if (isSlide(d.kind))
    {
        // Sent once a tick: the latest one.
        mPending = m;
        return;
    }
    // A held slide goes out first, so the peer takes an aim and the flick that followed it in that
    // order.
    flushPending();
    m.serial = ++mSentSerial;
    trace("sent " + std::to_string(m.serial) + ": " + described(d) + " phase " + std::to_string(gamePhase));
    send(m);
    ++mFigures.decisionsSent;
}

void NetworkPlay::flushPending()
{
    if (!mPending)
        return;
    mPending->serial = ++mSentSerial;
    trace("sent " + std::to_string(mPending->serial) + ": " + described(mPending->decision));
    send(*mPending);
    ++mFigures.decisionsSent;
    mPending.reset();
}

void NetworkPlay::afterTick()
{
    if (mState != State::kPlaying)
        return;
    noteScore();
    flushPending();
    // A shot ends on the first tick after a flick whose phase is neither shot nor defensive move.
    if (mShotRunning && !isMoving(gamePhase))
        shotEnded();
    if (mAwaitingVerdict && mRole == Role::kHost)
        judgeShot();
    // A host whose joiner's hash is not yet in keeps awaiting, and a joiner waits for a verdict or
    // snapshot; until then the other side's decisions stay queued.
    if (!mAwaitingVerdict)
        takeQueuedDecisions();
}

void NetworkPlay::shotEnded()
{
    mShotRunning = false;
    // Both computers count shots alike, so mShots names the same shot on each and keys the hash,
    // verdict and snapshot messages.
    ++mShots;
    ++mFigures.shots;
    mLastHash = MatchSnapshot::hashOfMatch(Match::shown());
    mAwaitingVerdict = true;
    trace("shot " + std::to_string(mShots) + " hash " + std::to_string(mLastHash));
    // Only the joiner sends its hash; the host keeps its own and compares in judgeShot().
    if (mRole == Role::kJoin)
        send(Message::shotHash(mShots, mLastHash));
}

// The host compares once the other computer's hash for the shot is in.
void NetworkPlay::judgeShot()
{
    const auto theirs = mPeerHashes.find(mShots);
    if (theirs == mPeerHashes.end())
        return;
    const bool same = theirs->second == mLastHash;
    // Erases this shot's hash and any older ones still held: with hashes for shots 3, 4 and 5 and
    // mShots 4, only shot 5's stays.
    mPeerHashes.erase(mPeerHashes.begin(), std::next(theirs));
    if (same)
        send(Message::verdict(mShots));
    else
    {
        ++mFigures.desyncs;
        log("after shot " + std::to_string(mShots) +
            " the two matches differ: the other computer takes this one's");
        // The joiner applies the host's whole match in takeTheHostsMatch(); either way the host
        // stops waiting here, without waiting for the joiner.
        send(Message::snapshotMessage(mShots, MatchSnapshot::capture(Match::shown())));
    }
    mAwaitingVerdict = false;
}

void NetworkPlay::takeQueuedDecisions()
{
    // Plays only while the other side is to act, and stops at the first decision that does not fit
    // the match's current moment, leaving it at the front for a later tick.
    while (!mQueue.empty() && Seats::sideToAct(Match::shown()) == remoteSide())
    {
        const Message& next = mQueue.front();
        if (!Decisions::fitsNow(Match::shown(), next.decision))
            return;
        trace("taking " + std::to_string(next.serial) + ": " + described(next.decision) + " phase " + std::to_string(gamePhase));
        // A decision that fits but is not taken is counted as refused and dropped, so the queue
        // moves on.
        if (!Decisions::take(Match::shown(), next.decision))
            refuse("a decision the match does not take");
        else
        {
            ++mFigures.decisionsTaken;
            // Subtracts the sending computer's clock reading from this one's, which is meaningful
            // only when both share a steady clock, as for two games on one machine.
            mFigures.delays.push_back(nowMicros() - next.takenAt);
        }
        mQueue.pop_front();
    }
}

bool NetworkPlay::holdsTheMatch() const
{
    // The host holds until the joiner's hash arrives; the joiner holds until a verdict or snapshot
    // arrives.
    return mState == State::kPlaying && mAwaitingVerdict;
}

void NetworkPlay::wantRematch()
{
    // Repeated requests and any request outside play do nothing, so the rematch message goes out
    // once.
    if (mLocalWantsRematch || mState != State::kPlaying)
        return;
    mLocalWantsRematch = true;
    send(Message::of(Message::Type::kRematch));
    log("this player asks for a rematch");
    logRematchAgreed();
}

void NetworkPlay::logRematchAgreed() const
{
    if (rematchAgreed())
        log("both players want the rematch: a new match begins at 0 : 0");
}

// A goal and the end of the match, as the log tells the other events.
void NetworkPlay::noteScore()
{
    if (!app.mReferee)
        return;
    const Referee& referee = *app.mReferee;
    const std::pair<int, int> score{referee.mScoreOpenGL, referee.mScoreDirectX};
    if (score != mLoggedScore)
    {
        // The side whose count rose is told as the scorer: logged 1 : 0, now 1 : 1, gives the
        // joiner's goal.
        const bool openGL = score.first > mLoggedScore.first;
        mLoggedScore = score;
        log(std::string("goal for ") + (openGL ? kHostSide : kJoinSide) + ": " + kHostSide + " " +
            std::to_string(score.first) + " : " + std::to_string(score.second) + " " + kJoinSide);
    }
    // Logged once per match; newMatch() clears the flag.
    if (gamePhase == GamePhase::kCeremony && !mCeremonyLogged)
    {
        mCeremonyLogged = true;
        log("the match is over, " + std::to_string(score.first) + " : " +
            std::to_string(score.second) + "; the ceremony");
    }
}

void NetworkPlay::newMatch()
{
    // Resets only what belongs to one match; serials, state and figures carry on, so decisions
    // stay numbered across matches.
    mQueue.clear();
    mPending.reset();
    mPeerHashes.clear();
    mShotRunning = false;
    mShots = 0;
    mAwaitingVerdict = false;
    mLocalWantsRematch = false;
    mPeerWantsRematch = false;
    mLoggedScore = {0, 0};
    mCeremonyLogged = false;
}

void NetworkPlay::leave()
{
    // Only an agreeing or playing line is told goodbye; while waiting or connecting it is just
    // closed. An earlier ending keeps its reason.
    if (mState == State::kPlaying || mState == State::kAgreeing)
    {
        send(Message::of(Message::Type::kBye));
        mConnection.close();
    }
    else
        mConnection.close();
    end(Ending::kLeft);
}

NetworkPlay::Figures NetworkPlay::figures() const
{
    // Bytes and messages are read live from the connection; the other counts are this object's
    // own.
    Figures f = mFigures;
    f.bytesSent = mConnection.bytesSent();
    f.messagesSent = mConnection.packetsSent();
    return f;
}
