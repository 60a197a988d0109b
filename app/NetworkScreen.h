#pragma once

// The start screen of play over the network, reached from the players
// screen: host a match (the address to give the friend, then waiting for
// them) or join one (an address typed as host:port). Escape goes back.
class NetworkScreen
{
public:
    // Shows the screen in the game's language; the players screen waits
    // behind it.
    static void open();
};
