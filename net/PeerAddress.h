#pragma once

#include <cstdint>
#include <string>

// Where the other computer is, as a player types it: "host:port" or just
// "host" (the game's own port then). The host is a name or a dotted IPv4
// address; the port 1 to 65535.
struct PeerAddress
{
    enum class Problem
    {
        kNone,
        kEmpty,     // nothing typed
        kMalformed, // not host[:port], or a port out of range
    };

    // The port a match is hosted on when none is given.
    static constexpr std::uint16_t kDefaultPort = 24680;
    static constexpr std::size_t kMostLength = 253;

    std::string host;
    std::uint16_t port = kDefaultPort;

    static PeerAddress parse(const std::string& typed, Problem& problem);
    std::string text() const { return host + ":" + std::to_string(port); }
    // A port typed alone ("27000"), for hosting: false when it is none.
    static bool parsePort(const std::string& typed, std::uint16_t& port);
};
