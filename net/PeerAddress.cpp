/*
 * Checks what a player typed as an address or a port, without any lookup. Spaces and tabs around
 * the text are trimmed, the part before the first colon must look like a host name, and the part
 * after it, if any, must be a port from 1 to 65535.
 */
#include "net/PeerAddress.h"

#include <cctype>

namespace
{
bool isHostCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
}

std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    // "  a.b  " gives first 2 and last 4, so substr(2, 3) yields "a.b".
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}
} // namespace

bool PeerAddress::parsePort(const std::string& typed, std::uint16_t& port)
{
    // Five digits at most keep value from overflowing; leading zeros pass, so "00080" is port 80.
    if (typed.empty() || typed.size() > 5)
        return false;
    unsigned long value = 0;
    for (char c : typed)
    {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        value = value * 10 + unsigned(c - '0');
    }
    if (value < 1 || value > 65535)
        return false;
    port = std::uint16_t(value);
    return true;
}

PeerAddress PeerAddress::parse(const std::string& typed, Problem& problem)
{
    PeerAddress address;
    const std::string text = trimmed(typed);
    problem = Problem::kNone;
    if (text.empty())
    {
        problem = Problem::kEmpty;
        return address;
    }
    const auto colon = text.find(':');
    // With no colon, npos takes the whole text as the host and the default port stays.
    address.host = text.substr(0, colon);
    const bool hostFits = !address.host.empty() && address.host.size() <= kMostLength &&
                          address.host.front() != '.' && address.host.front() != '-' &&
                          address.host.find("..") == std::string::npos;
    bool ok = hostFits;
    for (char c : address.host)
        ok = ok && isHostCharacter(c);
    // A colon with nothing after it gives an empty port, which parsePort() rejects; a second colon
    // falls in the port text and fails the digit test.
    if (colon != std::string::npos)
        ok = ok && parsePort(text.substr(colon + 1), address.port);
    if (!ok)
    {
        problem = Problem::kMalformed;
        // A malformed address comes back empty with the default port, so callers must read
        // problem.
        address = PeerAddress();
    }
    return address;
}
