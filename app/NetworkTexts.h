#pragma once

#include "net/NetworkPlay.h"

#include <string>
#include <vector>

// The texts of play over the network, in both languages: "ENG" gives
// English, any other code Italian. A text of several lines comes as lines.
class NetworkTexts
{
public:
    enum Text
    {
        kTitle,
        kHost,
        kJoin,
        kBack,
        kKeys,
        kPort,
        kRematchWaiting,
        kRematchAsked,
        kCount
    };
    static std::string of(Text text, const std::string& language);

    // Before anything is chosen.
    static std::vector<std::string> idle(const std::string& language);
    // Hosting: the addresses to give the friend.
    static std::vector<std::string> waiting(const std::vector<std::string>& addresses, int port,
                                            const std::string& language);
    static std::vector<std::string> connecting(const std::string& address,
                                               const std::string& language);
    // An address typed that is none.
    static std::vector<std::string> emptyAddress(const std::string& language);
    static std::vector<std::string> malformedAddress(const std::string& typed,
                                                     const std::string& language);
    // At the kick-off: the match is over the network, and `side` is this
    // computer's.
    static std::string yourSide(const std::string& side, const std::string& language);
    // Why a meeting or a match ended. `address` is where this computer
    // wanted to join, `port` where it wanted to host.
    static std::vector<std::string> ended(const NetworkPlay& play, const std::string& address,
                                          int port, const std::string& language);
};
