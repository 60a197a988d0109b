// The network screen in the real window: reached from the players screen,
// it hosts (showing the address to give), and joins at a typed address,
// with a clear line for an empty, a malformed, an unanswered and a refused
// address; Escape cancels, then goes back to the players screen.

#include "app/Application.h"
#include "app/NetworkScreen.h"
#include "app/NetworkTexts.h"
#include "hud/Hud.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"
#include "net/NetworkPlay.h"
#include "platform/KeyCodes.h"
#include "tests/support/WindowedGame.h"

#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>

#include <unistd.h>

#include <chrono>
#include <thread>

namespace
{
// An unanswered address is given up within ENet's silence bound; the
// test waits a little longer.
constexpr auto kNoAnswerBound = std::chrono::seconds(15);

// True only when the network overlay exists and is visible; before the screen has been built the
// lookup yields null and this is false.
bool networkScreenShown()
{
    Ogre::Overlay* o = Ogre::OverlayManager::getSingleton().getByName("Flickpit/Rete");
    return o && o->isVisible();
}

// Spreads process id and offset over 40000..59999, so the two tests using offsets 1 and 2 get
// different ports; for example pid 1000 with offset 1 gives (3000+1)%20000 = 3001, port 43001.
std::uint16_t freePort(int offset)
{
    return std::uint16_t(40000 + (getpid() * 3 + offset) % 20000);
}
} // namespace

class NetworkScreenTest : public WindowedGameTest
{
protected:
    // English, then the third tile of the players screen.
    void openNetworkScreen()
    {
        input.tap(KeyCodes::kRight);
        input.tap(KeyCodes::kReturn);
        // Each choice gets two frames so the next screen is up before its keys are tapped; an
        // ASSERT here returns only from this helper, not from the calling test.
        ASSERT_TRUE(renderFrames(2));
        input.tap(KeyCodes::kRight);
        input.tap(KeyCodes::kRight);
        input.tap(KeyCodes::kReturn);
        ASSERT_TRUE(renderFrames(2));
        ASSERT_EQ(gamePhase, GamePhase::kNetworkScreen);
        ASSERT_TRUE(networkScreenShown());
    }

    // Each character is tapped as text with key code 0; one frame follows so the screen takes them
    // in, and an empty string still renders that frame.
    void type(const std::string& text)
    {
        for (char c : text)
            input.tap(0, c);
        ASSERT_TRUE(renderFrames(1));
    }

    // Renders frames in real time until the status is `expected`, also
    // letting `other` (a second computer in this process) answer.
    bool statusBecomes(const std::vector<std::string>& expected, NetworkPlay* other = nullptr)
    {
        // Real time rather than ticks, since the network's timers run on the wall clock; the
        // deadline bounds the wait for an unanswered address.
        const auto until = std::chrono::steady_clock::now() + kNoAnswerBound;
        while (std::chrono::steady_clock::now() < until)
        {
            // The second computer is serviced before each frame so its reply is ready when this
            // side's screen polls.
            if (other)
                other->service();
            if (!renderFrames(1))
                return false;
            // The whole list of lines must match exactly, so a partial or intermediate status
            // keeps the loop going.
            if (NetworkScreen::statusLines() == expected)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
};

TEST_F(NetworkScreenTest, HostingShowsTheAddressAndEscapeCancelsThenGoesBack)
{
    openNetworkScreen();
    saveScreenshot("network-screen-eng");
    EXPECT_EQ(NetworkScreen::statusLines(), NetworkTexts::idle("ENG"));
    EXPECT_FALSE(app.mHud->isKeyLineVisible());

    // The host row is selected on entry, so Return alone starts hosting.
    input.tap(KeyCodes::kReturn); // host, on the game's port
    ASSERT_TRUE(renderFrames(2));
    ASSERT_NE(app.mNetwork, nullptr);
    EXPECT_EQ(app.mNetwork->state(), NetworkPlay::State::kWaiting);
    const std::vector<std::string> status = NetworkScreen::statusLines();
    ASSERT_GE(status.size(), 3u);
    // The second line carries the address to give, ending in the game's port.
    EXPECT_NE(status[1].find(":24680"), std::string::npos) << status[1];
    saveScreenshot("network-screen-hosting");

    // The first Escape only drops the hosted connection and keeps the screen; the second leaves
    // it.
    input.tap(KeyCodes::kEscape);
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(app.mNetwork, nullptr);
    EXPECT_EQ(gamePhase, GamePhase::kNetworkScreen);
    input.tap(KeyCodes::kEscape);
    ASSERT_TRUE(renderFrames(2));
    EXPECT_EQ(gamePhase, GamePhase::kPlayersScreen);
    EXPECT_FALSE(networkScreenShown());
    EXPECT_TRUE(app.mHud->isKeyLineVisible());
}

// What a typed address comes to, without a match to join.
struct Typed
{
    // Used both as the test's name suffix and in the screenshot file name.
    const char* name;
    const char* address;
    // Builds the lines the screen should show from the typed address, so a text that quotes the
    // address is checked with it.
    std::vector<std::string> (*expected)(const std::string& address);
};

// Lets gtest print a failing case by its name instead of the struct's raw bytes.
void PrintTo(const Typed& t, std::ostream* out)
{
    *out << t.name;
}

class NetworkAddressTest : public NetworkScreenTest, public ::testing::WithParamInterface<Typed>
{
};

TEST_P(NetworkAddressTest, SaysWhatCameOfIt)
{
    const Typed& t = GetParam();
    openNetworkScreen();
    // Down moves from the host row to the address field before typing.
    input.tap(KeyCodes::kDown);
    type(t.address);
    EXPECT_EQ(NetworkScreen::typedAddress(), t.address);
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(1));
    EXPECT_TRUE(statusBecomes(t.expected(t.address)))
        << "status: " << ::testing::PrintToString(NetworkScreen::statusLines());
    saveScreenshot(std::string("network-address-") + t.name);
    // None of these addresses leaves a connection behind.
    EXPECT_EQ(app.mNetwork, nullptr);
    EXPECT_EQ(gamePhase, GamePhase::kNetworkScreen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkAddressTest,
    ::testing::Values(
        Typed{"empty", "", [](const std::string&) { return NetworkTexts::emptyAddress("ENG"); }},
        Typed{"malformed", "host:99999",
              [](const std::string& a) { return NetworkTexts::malformedAddress(a, "ENG"); }},
        Typed{"no-port-after-colon", "10.0.0.1:",
              [](const std::string& a) { return NetworkTexts::malformedAddress(a, "ENG"); }}),
    [](const ::testing::TestParamInfo<Typed>& info) {
        // gtest names allow only letters, digits and underscores, so "no-port-after-colon" becomes
        // "no_port_after_colon".
        std::string name = info.param.name;
        for (char& c : name)
            if (c == '-')
                c = '_';
        return name;
    });

TEST_F(NetworkScreenTest, NobodyAnsweringIsToldAndTheScreenStays)
{
    openNetworkScreen();
    input.tap(KeyCodes::kDown);
    const std::string address = "127.0.0.1:" + std::to_string(freePort(1));
    type(address);
    input.tap(KeyCodes::kReturn);
    ASSERT_TRUE(renderFrames(2));
    // Right after Return the screen shows the connecting text, while the connection object exists.
    EXPECT_EQ(NetworkScreen::statusLines(), NetworkTexts::connecting(address, "ENG"));
    saveScreenshot("network-address-connecting");
    ASSERT_NE(app.mNetwork, nullptr);
    const std::vector<std::string> noAnswer = {"No answer from " + address + ":",
                                               "is a match hosted there, with the port open?"};
    EXPECT_TRUE(statusBecomes(noAnswer))
        << ::testing::PrintToString(NetworkScreen::statusLines());
    saveScreenshot("network-address-no-answer");
    EXPECT_EQ(app.mNetwork, nullptr);
}

TEST_F(NetworkScreenTest, AHostOfAnotherVersionRefusesAndBothSayWhy)
{
    const std::uint16_t port = freePort(2);
    // A host in this same process that claims another version; it answers only when statusBecomes
    // services it.
    std::unique_ptr<NetworkPlay> other = NetworkPlay::host(port, "9.9.9");
    ASSERT_EQ(other->state(), NetworkPlay::State::kWaiting);
    openNetworkScreen();
    input.tap(KeyCodes::kDown);
    type("127.0.0.1:" + std::to_string(port));
    input.tap(KeyCodes::kReturn);
    const std::vector<std::string> refused = {
        "The other computer runs version 9.9.9, this one " + NetworkPlay::gameVersion() + ":",
        "both need the same version."};
    EXPECT_TRUE(statusBecomes(refused, other.get()))
        << ::testing::PrintToString(NetworkScreen::statusLines());
    saveScreenshot("network-address-refused");
    // The host records the refusal too, so both sides know why.
    EXPECT_EQ(other->ending(), NetworkPlay::Ending::kRefusedVersion);
}
