// Two game processes, each in a real window, play a match over the
// loopback as two friends would: one hosts (first to one goal, from its
// options, and the kick-off changed alike on both so that a goal comes
// soon), the other joins; each plays its own side with the scripted
// player through its own window's input, to the ceremony. There the host
// presses Return first, the one who joined sees the wish and presses
// Return too, and both begin the rematch at 0 : 0 with the same scene.
// Every wait is bounded on the wall clock; each process is killed after it.

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/NetworkTexts.h"
#include "match/GamePhase.h"
#include "match/Match.h"
#include "match/MatchState.h"
#include "match/Rendering.h"
#include "match/Seats.h"
#include "motion/MovingBody.h"
#include "net/MatchSnapshot.h"
#include "net/NetworkPlay.h"
#include "platform/KeyCodes.h"
#include "rules/Referee.h"
#include "tests/support/NetworkPeer.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/WindowedGame.h"

#include <Ogre.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>

namespace
{
using Role = NetworkPlay::Role;
using Clock = std::chrono::steady_clock;

// Bounds on the wall clock: meeting, the whole first match, a wish.
constexpr auto kMostToMeet = std::chrono::seconds(40);
constexpr auto kMostForTheMatch = std::chrono::seconds(90);
constexpr auto kMostForTheRematch = std::chrono::seconds(20);
// The parent waits for both a little longer than a process can take.
constexpr int kProcessSeconds = 170;
// The scripted players' seeds.
constexpr unsigned kHostSeed = 10;
constexpr unsigned kJoinSeed = 1010;

std::string flag(bool on)
{
    return on ? "1" : "0";
}

std::string keyLine()
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    if (!overlays.getByName("Flickpit/Tasti")->isVisible())
        return "";
    return overlays.getOverlayElement("Flickpit/Tasti/Testo")->getCaption();
}

// One computer: the real game in its own window, in this (child) process.
class NetworkWindow : public WindowedGameTest
{
public:
    NetworkWindow(Role role, std::uint16_t port) : mRole(role), mPort(port)
    {
        mVideoMode = "800 x 600";
    }
    void TestBody() override {}

    // What the parent reads: key=value pairs on one line.
    std::string play()
    {
        SetUp();
        if (HasFatalFailure())
            return "error=set-up";
        const std::string error = playToTheRematch();
        std::ostringstream out;
        for (const auto& [key, value] : mReport)
            out << key << "=" << value << " ";
        out << "error=" << (error.empty() ? "-" : error);
        // The game's log of a computer that went wrong stays for a look.
        if (!error.empty())
            std::filesystem::copy_file("ogre.log",
                                       std::filesystem::path(FLICKPIT_BINARY_DIR) / "test-artifacts" /
                                           ("network-rematch-" + std::string(name()) + "-ogre.log"),
                                       std::filesystem::copy_options::overwrite_existing);
        TearDown();
        return out.str();
    }

private:
    const char* name() const { return mRole == Role::kHost ? "host" : "join"; }
    void shot(const std::string& stage)
    {
        saveScreenshot("network-rematch-" + std::string(name()) + "-" + stage);
    }

    // Renders frames until the condition holds, on the wall clock.
    bool until(const std::function<bool()>& condition, Clock::duration most)
    {
        const auto end = Clock::now() + most;
        while (!condition())
        {
            if (Clock::now() > end || !renderFrames(1, ScriptedPlayer::kMsPerFrame))
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    std::string playToTheRematch()
    {
        // The host's options: first to one goal.
        app.mOptions.matchLength = 0;
        // As --host PORT and --join 127.0.0.1:PORT do.
        CommandLine& asked = app.mCommandLine;
        if (mRole == Role::kHost)
        {
            asked.network = CommandLine::Network::kHost;
            asked.hostPort = mPort;
        }
        else
        {
            asked.network = CommandLine::Network::kJoin;
            asked.joinAddress = "127.0.0.1:" + std::to_string(mPort);
            input.tap(KeyCodes::kRight); // English
        }
        input.tap(KeyCodes::kReturn);
        if (!until([] { return app.mNetwork && app.mNetwork->state() == NetworkPlay::State::kPlaying &&
                               gamePhase == GamePhase::kChooseFigure; },
                   kMostToMeet))
            return "no-match";
        renderFrames(2, ScriptedPlayer::kMsPerFrame);
        shot("1-kick-off");
        shortenTheMatch();
        mReport["sidenotice"] = flag(keyLine() == NetworkTexts::yourSide(app.mNetwork->localSide(), app.mLanguage));

        ScriptedPlayer player(*this, mRole == Role::kHost ? kHostSeed : kJoinSeed);
        player.prepare();
        const auto end = Clock::now() + kMostForTheMatch;
        while (gamePhase != GamePhase::kCeremony && app.mNetwork && Clock::now() < end)
            if (!player.step())
                return "loop-ended";
        mReport["shots"] = std::to_string(player.shotsFired());
        if (gamePhase != GamePhase::kCeremony)
            return "no-ceremony-phase-" + std::to_string(gamePhase);
        mReport["first"] = std::to_string(app.mReferee->mScoreOpenGL) + ":" +
                           std::to_string(app.mReferee->mScoreDirectX);
        renderFrames(3, ScriptedPlayer::kMsPerFrame);
        shot("2-ceremony");
        return mRole == Role::kHost ? hostAsks() : joinAccepts();
    }

    // Both computers, before the first decision, put the ball at the mouth
    // of Direct-X's goal with an OpenGL forward behind it and the
    // goalkeeper aside: the same change on both keeps their matches alike,
    // and a goal comes within a few shots.
    static void shortenTheMatch()
    {
        Rendering& match = *app.mRendering;
        place(match.mfPortiere, 25, 38);
        place(match.mBall, 0.7f, 34);
        place(match.mcCentravanti, 0.7f, 30);
    }

    static void place(MovingBody* body, float x, float z)
    {
        Ogre::Vector3 at = body->getPosition();
        at.x = x;
        at.z = z;
        body->setPosition(at);
        body->restoreOrCommit(false);
    }

    // The host presses Return first and waits for the other player.
    std::string hostAsks()
    {
        input.tap(KeyCodes::kReturn);
        renderFrames(2, ScriptedPlayer::kMsPerFrame);
        mReport["waiting"] =
            flag(keyLine() == NetworkTexts::of(NetworkTexts::kRematchWaiting, app.mLanguage));
        shot("3-waiting");
        if (!until([] { return gamePhase == GamePhase::kChooseFigure; }, kMostForTheRematch))
            return "no-rematch";
        return atTheRematch();
    }

    // The one who joined sees the host's wish, then accepts it.
    std::string joinAccepts()
    {
        const std::string asked = NetworkTexts::of(NetworkTexts::kRematchAsked, app.mLanguage);
        mReport["asked"] = flag(until([&] { return keyLine() == asked; }, kMostForTheRematch));
        shot("3-asked");
        input.tap(KeyCodes::kReturn);
        if (!until([] { return gamePhase == GamePhase::kChooseFigure; }, kMostForTheRematch))
            return "no-rematch";
        return atTheRematch();
    }

    std::string atTheRematch()
    {
        renderFrames(3, ScriptedPlayer::kMsPerFrame);
        shot("4-rematch-kick-off");
        mReport["score"] = std::to_string(app.mReferee->mScoreOpenGL) + ":" +
                           std::to_string(app.mReferee->mScoreDirectX);
        mReport["attacking"] = app.mReferee->getAttackingTeam();
        mReport["hash"] = std::to_string(MatchSnapshot::hashOfMatch(Match::shown()));
        mReport["over"] = flag(matchOver);
        mReport["playing"] = flag(app.mNetwork && app.mNetwork->state() == NetworkPlay::State::kPlaying);
        // A moment for the other computer to begin its rematch before this
        // one leaves.
        until([] { return false; }, std::chrono::seconds(2));
        return "";
    }

    Role mRole;
    std::uint16_t mPort;
    std::map<std::string, std::string> mReport;
};

std::map<std::string, std::string> parsed(const std::string& line)
{
    std::map<std::string, std::string> values;
    std::istringstream in(line);
    std::string pair;
    while (in >> pair)
        if (const auto eq = pair.find('='); eq != std::string::npos)
            values[pair.substr(0, eq)] = pair.substr(eq + 1);
    return values;
}
} // namespace

TEST(NetworkRematchTest, TwoWindowsPlayToTheCeremonyAndBeginTheRematchThere)
{
    const std::uint16_t port = NetworkPeer::portForThisProcess(20);
    PeerProcess host([&] { return NetworkWindow(Role::kHost, port).play(); });
    // The host listens before the other one knocks.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    PeerProcess join([&] { return NetworkWindow(Role::kJoin, port).play(); });
    const std::string hostLine = host.result(kProcessSeconds);
    const std::string joinLine = join.result(kProcessSeconds);
    std::cout << "host: " << hostLine << "\njoin: " << joinLine << "\n";
    auto h = parsed(hostLine);
    auto j = parsed(joinLine);
    ASSERT_EQ(h["error"], "-") << hostLine;
    ASSERT_EQ(j["error"], "-") << joinLine;
    for (auto* side : {&h, &j})
    {
        auto& s = *side;
        EXPECT_EQ(s["sidenotice"], "1") << "the kick-off says which side this computer plays";
        EXPECT_EQ(s["score"], "0:0") << "the rematch begins at 0 : 0";
        EXPECT_EQ(s["attacking"], "OpenGL");
        EXPECT_EQ(s["over"], "0");
        EXPECT_EQ(s["playing"], "1");
    }
    EXPECT_EQ(h["first"], j["first"]) << "both computers ended the first match alike";
    EXPECT_EQ(h["waiting"], "1") << "the host is told it waits for the other player";
    EXPECT_EQ(j["asked"], "1") << "the one who joined is shown the host's wish";
    EXPECT_EQ(h["hash"], j["hash"]) << "both computers begin the rematch with the same scene";
}
