/*
 * Runs one side of a loopback network match in a headless game and carries its outcome back to the
 * test as one line of text. run connects and seats the remote side. It then lets a ScriptedPlayer
 * step the match while servicing the network, handles rematches at the ceremony, and copies the
 * results into the public fields. report and fromReport turn those fields into key=value text and
 * back. PeerProcess forks a child that runs a body and writes the returned string into a pipe, and
 * result reads it with a deadline, so each peer plays in its own process.
 */
#include "tests/support/NetworkPeer.h"

#include "app/Application.h"
#include "app/Rematch.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "match/Seats.h"
#include "rules/Referee.h"
#include "match/Rendering.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/RecordedMatches.h"
#include "tests/support/ScriptedPlayer.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <sstream>
#include <thread>

namespace
{
// Connecting and greeting on the loopback take milliseconds; this is the
// most a peer waits for it.
constexpr auto kMostToAgree = std::chrono::seconds(20);
// How long one side keeps running frames at the ceremony after its own play loop ends.
constexpr auto kLingerAtTheCeremony = std::chrono::seconds(2);
}

void NetworkPeer::run()
{
    try
    {
        HeadlessGame game(role == NetworkPlay::Role::kHost ? "ITA" : "ENG");
        std::unique_ptr<NetworkPlay> network =
            role == NetworkPlay::Role::kHost
                ? NetworkPlay::host(port, version)
                : NetworkPlay::join(PeerAddress{"127.0.0.1", port}, version);
        // Kept so that rematch and afterStep can reach the network play. It is cleared after
        // leave(), before `network` is destroyed at the end of the block.
        play = network.get();
        network->setGoalsToWin(goalsToWin);
        const auto start = std::chrono::steady_clock::now();
        // Services until the sides agree or the play ends, giving up after kMostToAgree. It sleeps
        // 2 ms only when service() returns false, so a busy exchange is not slowed.
        while (network->state() != NetworkPlay::State::kPlaying &&
               network->state() != NetworkPlay::State::kEnded &&
               std::chrono::steady_clock::now() - start < kMostToAgree)
        {
            if (!network->service())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Only a play that reached kPlaying is played. Otherwise the state, ending and figures are
        // recorded as they stand.
        if (network->state() == NetworkPlay::State::kPlaying)
        {
            game.seats().seat(network->remoteSide(), network->remoteController());
            app.mReferee->mGoalsToWin = network->goalsToWin();
            // Every tick feeds mPlaces, so placesHash can be compared between the two computers.
            // The hook captures this, so it is cleared before run returns.
            app.mRendering->mAfterTick = [this] { mPlaces.afterTick(); };
            ScriptedPlayer scripted(game, seed);
            auto nextTick = std::chrono::steady_clock::now();
            if (realTime)
                scripted.playOnTicks([] { return 17LL; });
            else
                scripted.prepare();
            while (game.ticksRun() < maxTicks && network->state() == NetworkPlay::State::kPlaying)
            {
                // The ceremony is checked before each step, and each arrival counts one match.
                // With matches = 1 the first ceremony ends the loop at once, without asking for a
                // rematch.
                if (gamePhase == GamePhase::kCeremony)
                {
                    ++matchesPlayed;
                    if (matchesPlayed >= matches || !rematch(game))
                        break;
                }
                network->service();
                // A false step from the scripted player ends the loop as well.
                if (!scripted.step())
                    break;
                if (afterStep)
                    afterStep(*this);
                if (realTime)
                {
                    // nextTick moves on by a fixed 1/60 s from the start, not from now. After a
                    // slow step, sleep_until on a past time returns at once, so the ticks catch up
                    // instead of drifting.
                    nextTick += std::chrono::microseconds(16667);
                    std::this_thread::sleep_until(nextTick);
                }
                // While the other computer plays, time passes as for a player.
                else if (!app.mSeats->localPlayerMayAct())
                    std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
            // The other computer may still be a tick or two from its own
            // ceremony: a moment to finish before this one leaves.
            const auto ceremony = std::chrono::steady_clock::now();
            while (gamePhase == GamePhase::kCeremony &&
                   network->state() == NetworkPlay::State::kPlaying &&
                   std::chrono::steady_clock::now() - ceremony < kLingerAtTheCeremony)
            {
                network->service();
                game.runFrame(ScriptedPlayer::kMsPerFrame);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // The remote side is unseated before leave(), while `network` and its controller are
            // still alive.
            game.seats().seat(network->remoteSide(), nullptr);
        }
        state = network->state();
        ending = network->ending();
        figures = network->figures();
        lastHash = network->lastHash();
        // The delays are sorted in a copy, so figures.delays keeps its order. For an even count
        // the median is the upper middle: {3, 9, 5, 7} sorts to {3, 5, 7, 9}, giving 7 at index 2,
        // and the worst is 9. With no delays both stay 0.
        std::vector<std::uint64_t> delays = figures.delays;
        std::sort(delays.begin(), delays.end());
        if (!delays.empty())
        {
            medianDelay = delays[delays.size() / 2];
            worstDelay = delays.back();
        }
        network->leave();
        play = nullptr;
        ticks = game.ticksRun();
        // Phase and scores are read after leaving, as the game ended.
        phase = gamePhase;
        goalsOpenGL = app.mReferee->mScoreOpenGL;
        goalsDirectX = app.mReferee->mScoreDirectX;
        placesHash = mPlaces.hash;
        app.mRendering->mAfterTick = nullptr;
    }
    catch (const std::exception& e)
    {
        // Any std::exception ends the run with its text in `error`. Fields not yet reached keep
        // their defaults.
        error = e.what();
    }
}

bool NetworkPeer::rematch(HeadlessGame& game)
{
    // Frames keep running while it waits, so this game goes on at the ceremony. It gives up after
    // kMostToAgree, or as soon as the play stops being kPlaying.
    play->wantRematch();
    const auto asked = std::chrono::steady_clock::now();
    while (!play->rematchAgreed() && play->state() == NetworkPlay::State::kPlaying &&
           std::chrono::steady_clock::now() - asked < kMostToAgree)
    {
        play->service();
        game.runFrame(ScriptedPlayer::kMsPerFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!play->rematchAgreed())
        return false;
    Rematch::start();
    // The agreed goal count is set again for the new match.
    app.mReferee->mGoalsToWin = play->goalsToWin();
    return true;
}

std::string NetworkPeer::report() const
{
    std::ostringstream out;
    // Everything goes on one line of space-separated key=value words, and an empty error is
    // written as "-" so every key has a value.
    out << "matches=" << matchesPlayed << " phase=" << phase << " ticks=" << ticks << " opengl=" << goalsOpenGL
        << " directx=" << goalsDirectX << " state=" << int(state) << " ending=" << int(ending)
        << " hash=" << lastHash << " places=" << placesHash << " shots=" << figures.shots << " desyncs=" << figures.desyncs
        << " refused=" << figures.refused << " bytes=" << figures.bytesSent
        << " messages=" << figures.messagesSent << " sent=" << figures.decisionsSent
        << " taken=" << figures.decisionsTaken << " delaymedian=" << medianDelay
        << " delayworst=" << worstDelay << " error=" << (error.empty() ? "-" : error);
    return out.str();
}

NetworkPeer NetworkPeer::fromReport(const std::string& line)
{
    NetworkPeer peer;
    std::istringstream in(line);
    std::string pair;
    // Reads whitespace-separated words. A word without '=' is skipped, unknown keys are ignored,
    // and keys that are missing leave the defaults.
    while (in >> pair)
    {
        const auto eq = pair.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = pair.substr(0, eq);
        std::istringstream value(pair.substr(eq + 1));
        // The enums are read through an int and set only if the read succeeded.
        int number = 0;
        if (key == "matches")
            value >> peer.matchesPlayed;
        else if (key == "phase")
            value >> peer.phase;
        else if (key == "ticks")
            value >> peer.ticks;
        else if (key == "opengl")
            value >> peer.goalsOpenGL;
        else if (key == "directx")
            value >> peer.goalsDirectX;
        else if (key == "state" && value >> number)
            peer.state = NetworkPlay::State(number);
        else if (key == "ending" && value >> number)
            peer.ending = NetworkPlay::Ending(number);
        else if (key == "hash")
            value >> peer.lastHash;
        else if (key == "places")
            value >> peer.placesHash;
        else if (key == "shots")
            value >> peer.figures.shots;
        else if (key == "desyncs")
            value >> peer.figures.desyncs;
        else if (key == "refused")
            value >> peer.figures.refused;
        else if (key == "bytes")
            value >> peer.figures.bytesSent;
        else if (key == "messages")
            value >> peer.figures.messagesSent;
        else if (key == "sent")
            value >> peer.figures.decisionsSent;
        else if (key == "taken")
            value >> peer.figures.decisionsTaken;
        else if (key == "delaymedian")
            value >> peer.medianDelay;
        else if (key == "delayworst")
            value >> peer.worstDelay;
        else if (key == "error")
            peer.error = value.str() == "-" ? "" : value.str();
    }
    return peer;
}

std::uint16_t NetworkPeer::portForThisProcess(int offset)
{
    // Spreads processes over ports 30000 to 54999. For example pid 1000 with offset 1 gives (7000
    // + 1) % 25000 = 7001, so port 37001.
    return std::uint16_t(30000 + (getpid() * 7 + offset) % 25000);
}

PeerProcess::PeerProcess(const std::function<std::string()>& body)
{
    int fds[2];
    // If the pipe cannot be made, no child is started. mPid and mRead stay -1, and result returns
    // "" at once.
    if (pipe(fds) != 0)
        return;
    mPid = fork();
    // In the child: it runs the body and writes the result plus a newline, looping because write
    // may take only part of it. _exit skips the atexit handlers and static destructors the child
    // inherited.
    if (mPid == 0)
    {
        close(fds[0]);
        std::string out = body() + "\n";
        const char* at = out.data();
        std::size_t left = out.size();
        while (left > 0)
        {
            const ssize_t written = write(fds[1], at, left);
            if (written <= 0)
                break;
            at += written;
            left -= std::size_t(written);
        }
        close(fds[1]);
        _exit(0);
    }
    // The parent closes its write end, so a read sees end of file once the child closes its own
    // end.
    close(fds[1]);
    mRead = fds[0];
}

PeerProcess::~PeerProcess()
{
    // Kills and reaps any child that result has not collected yet.
    if (mPid > 0)
    {
        kill(mPid, SIGKILL);
        waitpid(mPid, nullptr, 0);
    }
    if (mRead >= 0)
        close(mRead);
}

void PeerProcess::signal(int sig)
{
    if (mPid > 0)
        kill(mPid, sig);
}

std::string PeerProcess::result(int seconds)
{
    std::string got;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // Reads until end of file, waiting in poll at most for the time left before the deadline.
    while (mRead >= 0)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd p{mRead, POLLIN, 0};
        if (poll(&p, 1, int(left.count())) <= 0)
            break;
        char buffer[4096];
        const ssize_t n = read(mRead, buffer, sizeof buffer);
        if (n <= 0)
        {
            close(mRead);
            mRead = -1;
            break;
        }
        got.append(buffer, std::size_t(n));
    }
    // A pipe still open means the deadline came before end of file, so the child is killed. Either
    // way the child is reaped, and mPid is reset so the destructor does not kill it again.
    if (mPid > 0)
    {
        if (mRead >= 0)
            kill(mPid, SIGKILL);
        waitpid(mPid, nullptr, 0);
        mPid = -1;
    }
    // Output from a child that did not finish is dropped, and "" is returned.
    if (mRead >= 0)
    {
        close(mRead);
        mRead = -1;
        return "";
    }
    return got;
}
