#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The start screen of play over the network, over the players screen:
// host a match (the address to give the friend, then waiting for them) or
// join one at an address typed as host:port, and below them what is going
// on. Up and Down choose a line, Return acts on it, letters, digits, '.',
// ':' and '-' type the address and Backspace takes one back; Escape
// cancels the waiting or the connecting, else goes back to the players
// screen. A click on a line chooses it and acts.
class NetworkScreen
{
public:
    enum Row
    {
        kHostRow,
        kJoinRow,
        kBackRow,
        kRowCount
    };

    // Shows the screen in the game's language; the players screen waits
    // behind it.
    static void open();
    // From the command line: the screen, and hosting or joining at once.
    static void openAndHost(std::uint16_t port);
    static void openAndJoin(const std::string& address);
    // Shown again, with why the last match or meeting ended.
    static void openWith(const std::vector<std::string>& lines);

    static void keyPressed(int key, char ch);
    static void pointerPressed(float x, float y);
    // Every frame while it is shown: what the network play came to.
    static void follow();

    // What it shows (for the tests).
    static std::vector<std::string> statusLines();
    static const std::string& typedAddress();
    static Row chosenRow();

    // The longest address that can be typed.
    static constexpr std::size_t kMostAddressLength = 64;

private:
    static void host(std::uint16_t port);
    static void join();
    static void cancel();
    static void goBack();
    static void choose(int row);
    static void showLines();
    static void showStatus(const std::vector<std::string>& lines);
};
