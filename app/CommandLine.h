#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the game's command line asks for, read before anything else
// happens: play (no option), print the help or the version and end, end
// with the usage on a wrong command line, or show the launcher's error
// text. main() acts on it, so nothing here opens a window or touches a
// file.
//
// The options are one table in CommandLine.cpp. An option with an
// argument ("--name VALUE", or "--name=VALUE") is one more entry there and
// a field below for what it sets; the help lists it from the table.
// Options that only the launcher uses have no help line and stay out of
// the help.
class CommandLine
{
public:
    // The name the player types, whatever the program file is called.
    static constexpr const char* kProgram = "flickpit-arena";
    static constexpr int kUsageError = 2;

    enum class Action
    {
        kPlay,      // open the window and play
        kExit,      // write out to stdout and err to stderr, end with exitCode
        kShowError, // show errorText in the game's error dialog, then end
    };

    Action action = Action::kPlay;
    int exitCode = 0;
    std::string out;
    std::string err;
    std::string errorText;
    // --host [PORT]: host a match over the network once the language is
    // chosen; --join HOST[:PORT]: join one.
    enum class Network
    {
        kNone,
        kHost,
        kJoin
    };
    Network network = Network::kNone;
    std::uint16_t hostPort = 0;
    std::string joinAddress;

    // The arguments after the program's name.
    static CommandLine parse(const std::vector<std::string>& args);
    static CommandLine parse(int argc, const char* const* argv);

    // "Usage: ..." and the options a player can give, one a line.
    static std::string usage();
    // "flickpit-arena 0.1.0" and a newline.
    static std::string versionLine();
};
