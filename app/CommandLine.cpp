/*
 * Turns the program's arguments into one CommandLine value. Each word is looked up in the kOptions
 * table, and its argument is cut out according to the option's Argument kind. The option's take
 * function then writes that argument into the result. The first wrong word replaces everything
 * gathered so far with a usage error, while --help or --version ends the scan at once. usage()
 * builds the help from the same table, and a leading --would-play runs the same parse on the rest,
 * keeping only whether it would play.
 */
#include "app/CommandLine.h"

#include "net/PeerAddress.h"

#include <algorithm>
#include <cstddef>

#ifndef FLICKPIT_VERSION
#error "FLICKPIT_VERSION (the project's version) is set by CMakeLists.txt"
#endif

namespace
{
// How the word after an option's name is read; kRequired and kOptional also accept the "=" form.
enum class Argument
{
    kNone,     // --name
    kRequired, // --name VALUE or --name=VALUE
    kOptional, // --name, --name VALUE (a next word not starting with '-') or --name=VALUE
};

// Takes an option (and its argument, "" when an optional one is not
// given) into the command line; returns why the argument is wrong, or "".
using Take = std::string (*)(CommandLine&, const std::string& argument);

// One row of the table; take runs only after the name has been found and its argument, if any, has
// been cut out.
struct Option
{
    const char* name;
    Argument argument;
    const char* argumentName; // as the help shows it: "PORT"
    const char* help;         // the help's line; nullptr for the launcher's own
    Take take;
};

std::string quoted(const std::string& word)
{
    return "'" + word + "'";
}

// The help lists options in this order, and names must differ, since findOption returns the first
// match.
const Option kOptions[] = {
    {"--help", Argument::kNone, "", "print this help and exit",
     [](CommandLine& c, const std::string&) {
         c.action = CommandLine::Action::kExit;
         c.out = CommandLine::usage();
         return std::string();
     }},
    {"--version", Argument::kNone, "", "print the version and exit",
     [](CommandLine& c, const std::string&) {
         c.action = CommandLine::Action::kExit;
         c.out = CommandLine::versionLine();
         return std::string();
     }},
    {"--host", Argument::kOptional, "PORT",
     "host a match over the network (on port 24680 unless PORT is given)",
     [](CommandLine& c, const std::string& port) {
         // A second --host or --join, in either order, is refused.
         if (c.network != CommandLine::Network::kNone)
             return std::string("--host and --join go one at a time");
         c.network = CommandLine::Network::kHost;
         // The default is set first, so "--host" and "--host=" (an empty argument) both end on
         // PeerAddress::kDefaultPort.
         c.hostPort = PeerAddress::kDefaultPort;
         if (!port.empty() && !PeerAddress::parsePort(port, c.hostPort))
             return "the port must be a number from 1 to 65535, not " + quoted(port);
         return std::string();
     }},
    {"--join", Argument::kRequired, "HOST[:PORT]",
     "join the match hosted at HOST (on port 24680 unless PORT is given)",
     [](CommandLine& c, const std::string& address) {
         if (c.network != CommandLine::Network::kNone)
             return std::string("--host and --join go one at a time");
         PeerAddress::Problem problem;
         // The parsed result is dropped: only whether the text parses counts, and joinAddress
         // keeps the text as typed.
         PeerAddress::parse(address, problem);
         if (problem != PeerAddress::Problem::kNone)
             return quoted(address) + " is not an address: give HOST or HOST:PORT";
         c.network = CommandLine::Network::kJoin;
         c.joinAddress = address;
         return std::string();
     }},
    // The launcher's: shows TEXT in the game's error dialog, touching no
    // file, when the game cannot start.
    {"--show-error", Argument::kRequired, "TEXT", nullptr,
     [](CommandLine& c, const std::string& text) {
         // Not kExit, so the scan goes on and later options are still checked.
         c.action = CommandLine::Action::kShowError;
         c.errorText = text;
         return std::string();
     }},
};

// The launcher's other question, asked before it prepares the player's
// folder: `--would-play ARGS...` ends with 0 when ARGS start a game and 1
// when they only print something (help, version, a wrong command line),
// printing nothing itself.
constexpr const char* kWouldPlay = "--would-play";

const Option* findOption(const std::string& name)
{
    for (const Option& o : kOptions)
        if (name == o.name)
            return &o;
    return nullptr;
}

// Builds a fresh value, so options taken before the error are dropped; exit code 2, the reason and
// the whole help go to err.
CommandLine usageError(const std::string& why)
{
    CommandLine c;
    c.action = CommandLine::Action::kExit;
    c.exitCode = CommandLine::kUsageError;
    c.err = std::string(CommandLine::kProgram) + ": " + why + "\n" + CommandLine::usage();
    return c;
}

} // namespace

CommandLine CommandLine::parse(const std::vector<std::string>& args)
{
    // Honoured only as the very first word. For example, "--would-play --help" gives 1,
    // "--would-play --host" gives 0, and an empty rest plays, so it also gives 0.
    if (!args.empty() && args[0] == kWouldPlay)
    {
        CommandLine answer;
        answer.action = Action::kExit;
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        answer.exitCode = parse(rest).action == Action::kPlay ? 0 : 1;
        return answer;
    }

    CommandLine command;
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        const std::string& word = args[i];
        // Rejects "", "-" and any word not starting with '-'.
        if (word.size() < 2 || word[0] != '-')
            return usageError("unexpected argument " + quoted(word));

        // The name ends at the first '=': "--host=5000" gives the name "--host" and the argument
        // "5000".
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const Option* option = findOption(name);
        if (!option)
            return usageError("unknown option " + quoted(name));

        std::string argument;
        if (equals != std::string::npos)
        {
            if (option->argument == Argument::kNone)
                return usageError("option " + quoted(name) + " takes no argument");
            argument = word.substr(equals + 1);
        }
        else if (option->argument == Argument::kRequired)
        {
            if (i + 1 == args.size())
                return usageError("option " + quoted(name) + " needs an argument (" +
                                  option->argumentName + ")");
            // The next word is taken as it is, even one starting with '-', so "--join --help" asks
            // to join "--help", which the address check then judges.
            argument = args[++i];
        }
        else if (option->argument == Argument::kOptional && i + 1 < args.size() &&
                 args[i + 1].compare(0, 1, "-") != 0)
        {
            // The next word is taken only if it does not start with '-'. So "--host --join x"
            // leaves the port at its default, and --join then fails as a second network option.
            argument = args[++i];
        }

        const std::string wrong = option->take(command, argument);
        if (!wrong.empty())
            return usageError(wrong);
        // --help and --version answer at once, whatever follows them.
        if (command.action == Action::kExit)
            return command;
    }
    // Reached only without an error or an early end: the action is kPlay, or kShowError if
    // --show-error was given.
    return command;
}

CommandLine CommandLine::parse(int argc, const char* const* argv)
{
    std::vector<std::string> args;
    // argv[0], the program file, is skipped.
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return parse(args);
}

std::string CommandLine::usage()
{
    auto shown = [](const Option& o) {
        std::string s = o.name;
        if (o.argument == Argument::kRequired)
            s += std::string(" ") + o.argumentName;
        else if (o.argument == Argument::kOptional)
            s += std::string(" [") + o.argumentName + "]";
        return s;
    };
    // The column width counts only the options that are shown. With "--join HOST[:PORT]" (18
    // characters) the widest, "--help" gets 18 - 6 + 3 = 15 spaces before its text.
    std::size_t width = 0;
    for (const Option& o : kOptions)
        if (o.help)
            width = std::max(width, shown(o).size());

    std::string text = std::string("Usage: ") + kProgram + " [OPTION]\n"
                       "Flickpit Arena, 3D table football for two players on one computer,\n"
                       "one player against the computer, or two players over the network.\n"
                       "Without an option the game opens its window on the language screen.\n\n"
                       "Options:\n";
    for (const Option& o : kOptions)
    {
        if (!o.help)
            continue;
        const std::string s = shown(o);
        text += "  " + s + std::string(width - s.size() + 3, ' ') + o.help + "\n";
    }
    text += std::string("\nHow to play: the manual page ") + kProgram + "(6).\n";
    return text;
}

std::string CommandLine::versionLine()
{
    return std::string(kProgram) + " " + FLICKPIT_VERSION + "\n";
}
