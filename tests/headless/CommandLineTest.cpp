// The game's command line, read before anything else happens: what each
// command line asks for (play, the help, the version, the launcher's error
// box), what a wrong one gets (exit code 2, the reason and the usage on
// stderr, nothing on stdout), the launcher's question whether a command
// line would start a game, and a help that lists only options the game
// accepts.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Action = CommandLine::Action;

// One row of the table: what parse must return for these arguments, which never include the
// program's own name.
struct Case
{
    const char* what;
    std::vector<std::string> args;
    Action action;
    int exitCode;
    // What stdout holds: "" for nothing, "usage" or "version" for those
    // texts whole.
    const char* out;
    // The first line on stderr, followed by the usage; "" for nothing.
    const char* errLine;
    const char* errorText; // for the error box
};

// Among the rules the table holds: the first of --help and --version answers, while anything
// unknown or any stray word before them is an error. --would-play counts only as the first
// argument and answers 0 for play and 1 otherwise. The error box takes the next argument even if
// it begins with a dash. A port runs from 1 to 65535.
const Case kCases[] = {
    {"no option plays", {}, Action::kPlay, 0, "", "", ""},
    {"--help", {"--help"}, Action::kExit, 0, "usage", "", ""},
    {"--version", {"--version"}, Action::kExit, 0, "version", "", ""},
    {"--help answers whatever follows it", {"--help", "--bogus"}, Action::kExit, 0, "usage", "", ""},
    {"the first of --version and --help answers", {"--version", "--help"}, Action::kExit, 0, "version", "", ""},
    {"an unknown option", {"--bogus"}, Action::kExit, 2, "", "flickpit-arena: unknown option '--bogus'", ""},
    {"an unknown option before --help", {"--bogus", "--help"}, Action::kExit, 2, "",
     "flickpit-arena: unknown option '--bogus'", ""},
    {"a name that only begins like an option", {"--helpme"}, Action::kExit, 2, "",
     "flickpit-arena: unknown option '--helpme'", ""},
    {"a short option", {"-h"}, Action::kExit, 2, "", "flickpit-arena: unknown option '-h'", ""},
    {"a word", {"play"}, Action::kExit, 2, "", "flickpit-arena: unexpected argument 'play'", ""},
    {"an empty word", {""}, Action::kExit, 2, "", "flickpit-arena: unexpected argument ''", ""},
    {"a lone dash", {"-"}, Action::kExit, 2, "", "flickpit-arena: unexpected argument '-'", ""},
    {"a word after --help's place", {"play", "--help"}, Action::kExit, 2, "",
     "flickpit-arena: unexpected argument 'play'", ""},
    {"--help=yes", {"--help=yes"}, Action::kExit, 2, "",
     "flickpit-arena: option '--help' takes no argument", ""},
    {"--version=", {"--version="}, Action::kExit, 2, "",
     "flickpit-arena: option '--version' takes no argument", ""},
    {"the launcher's error box", {"--show-error", "The game cannot start.\n\nWhy."}, Action::kShowError, 0,
     "", "", "The game cannot start.\n\nWhy."},
    {"an error text after =", {"--show-error=No display"}, Action::kShowError, 0, "", "", "No display"},
    {"an error text that begins with a dash", {"--show-error", "--help"}, Action::kShowError, 0, "", "",
     "--help"},
    {"the error box without its text", {"--show-error"}, Action::kExit, 2, "",
     "flickpit-arena: option '--show-error' needs an argument (TEXT)", ""},
    {"a word after the error text", {"--show-error", "a", "b"}, Action::kExit, 2, "",
     "flickpit-arena: unexpected argument 'b'", ""},
    // The launcher asks before it prepares the player's folder: 0 plays,
    // 1 only prints; the question itself prints nothing.
    {"would no option play", {"--would-play"}, Action::kExit, 0, "", "", ""},
    {"would --help play", {"--would-play", "--help"}, Action::kExit, 1, "", "", ""},
    {"would --version play", {"--would-play", "--version"}, Action::kExit, 1, "", "", ""},
    {"would an unknown option play", {"--would-play", "--bogus"}, Action::kExit, 1, "", "", ""},
    {"would a word play", {"--would-play", "x"}, Action::kExit, 1, "", "", ""},
    {"would the error box play", {"--would-play", "--show-error", "x"}, Action::kExit, 1, "", "", ""},
    {"--would-play anywhere but first", {"--help", "--would-play"}, Action::kExit, 0, "usage", "", ""},
    // Network play.
    {"--host", {"--host"}, Action::kPlay, 0, "", "", ""},
    {"--host PORT", {"--host", "27000"}, Action::kPlay, 0, "", "", ""},
    {"--host=PORT", {"--host=65535"}, Action::kPlay, 0, "", "", ""},
    {"--host port 0", {"--host", "0"}, Action::kExit, 2, "",
     "flickpit-arena: the port must be a number from 1 to 65535, not '0'", ""},
    {"--host port out of range", {"--host=65536"}, Action::kExit, 2, "",
     "flickpit-arena: the port must be a number from 1 to 65535, not '65536'", ""},
    {"--host a word", {"--host", "abc"}, Action::kExit, 2, "",
     "flickpit-arena: the port must be a number from 1 to 65535, not 'abc'", ""},
    {"--join HOST", {"--join", "localhost"}, Action::kPlay, 0, "", "", ""},
    {"--join HOST:PORT", {"--join=192.168.1.20:24680"}, Action::kPlay, 0, "", "", ""},
    {"--join without its address", {"--join"}, Action::kExit, 2, "",
     "flickpit-arena: option '--join' needs an argument (HOST[:PORT])", ""},
    {"--join a port out of range", {"--join", "host:99999"}, Action::kExit, 2, "",
     "flickpit-arena: 'host:99999' is not an address: give HOST or HOST:PORT", ""},
    {"--join an empty port", {"--join", "host:"}, Action::kExit, 2, "",
     "flickpit-arena: 'host:' is not an address: give HOST or HOST:PORT", ""},
    {"--host and --join", {"--host", "--join", "x"}, Action::kExit, 2, "",
     "flickpit-arena: --host and --join go one at a time", ""},
    {"would --host play", {"--would-play", "--host", "9000"}, Action::kExit, 0, "", "", ""},
};

// Lets gtest name a failing case by its description instead of dumping the struct's bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.what;
}

// Turns the table's short markers into the whole texts, since the usage and version text live in
// CommandLine.
std::string expectedOut(const std::string& out)
{
    if (out == "usage")
        return CommandLine::usage();
    if (out == "version")
        return CommandLine::versionLine();
    return out;
}

class CommandLineCases : public ::testing::TestWithParam<Case>
{
};

TEST_P(CommandLineCases, ActionExitCodeAndTexts)
{
    const Case& c = GetParam();
    const CommandLine command = CommandLine::parse(c.args);
    EXPECT_EQ(command.action, c.action);
    EXPECT_EQ(command.exitCode, c.exitCode);
    EXPECT_EQ(command.out, expectedOut(c.out));
    // A non-empty first line is followed on stderr by a newline and the whole usage; an empty one
    // means stderr stays empty.
    const std::string err = *c.errLine ? std::string(c.errLine) + "\n" + CommandLine::usage() : "";
    EXPECT_EQ(command.err, err);
    EXPECT_EQ(command.errorText, c.errorText);
}

// gtest names may hold only letters, digits and underscores, so every other character becomes '_',
// and the index prefix keeps two rows with similar descriptions apart.
INSTANTIATE_TEST_SUITE_P(Table, CommandLineCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return std::to_string(info.index) + "_" + name;
                         });

// The options the help lists, one a line ("  --help   print ...").
std::vector<std::string> listedOptions()
{
    std::vector<std::string> names;
    std::istringstream lines(CommandLine::usage());
    std::string line;
    while (std::getline(lines, line))
        if (line.compare(0, 4, "  --") == 0)
            names.push_back(line.substr(2, line.find(' ', 2) - 2));
    return names;
}

// Each option the help lists, given alone or with an example argument, must not be refused with
// the usage error code, and the launcher's own options must stay out of the list.
TEST(CommandLineTest, TheHelpListsTheOptionsAPlayerGivesAndNoneOfTheLaunchers)
{
    const std::vector<std::string> listed = listedOptions();
    auto lists = [&](const char* name) {
        return std::find(listed.begin(), listed.end(), name) != listed.end();
    };
    EXPECT_TRUE(lists("--help"));
    EXPECT_TRUE(lists("--version"));
    EXPECT_FALSE(lists("--show-error")) << "the launcher's own option is listed";
    EXPECT_FALSE(lists("--would-play")) << "the launcher's own option is listed";
    // An example of each option's argument, where it needs one.
    const std::map<std::string, std::string> examples = {{"--join", "192.168.1.20:24680"}};
    for (const std::string& name : listed)
    {
        std::vector<std::string> args = {name};
        if (examples.count(name))
            args.push_back(examples.at(name));
        const CommandLine command = CommandLine::parse(args);
        EXPECT_NE(command.exitCode, CommandLine::kUsageError) << name << " is listed but refused";
    }
    const std::string usage = CommandLine::usage();
    // rfind from position 0 is a starts-with test: the usage must begin with this text.
    EXPECT_EQ(usage.rfind("Usage: flickpit-arena ", 0), 0u) << usage;
    EXPECT_NE(usage.find("flickpit-arena(6)"), std::string::npos) << "no word of the manual page";
}

TEST(CommandLineTest, TheVersionIsTheProgramAndANumberOnOneLine)
{
    // The program name, three dot-separated numbers and a newline, with nothing else on the line.
    EXPECT_TRUE(std::regex_match(CommandLine::versionLine(),
                                 std::regex("flickpit-arena [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << CommandLine::versionLine();
}

TEST(CommandLineTest, TheProgramsOwnNameIsNotAnArgument)
{
    // The argv form skips element 0: with a count of 2 only "--version" is read, and with a count
    // of 1 nothing is, so the game plays.
    const char* const argv[] = {"/usr/libexec/flickpit-arena/flickpit", "--version", nullptr};
    EXPECT_EQ(CommandLine::parse(2, argv).out, CommandLine::versionLine());
    EXPECT_EQ(CommandLine::parse(1, argv).action, Action::kPlay);
}
} // namespace

TEST(CommandLineTest, TheNetworkOptionsSayWhatToDoOnceTheLanguageIsChosen)
{
    const CommandLine plain = CommandLine::parse(std::vector<std::string>{});
    EXPECT_EQ(plain.network, CommandLine::Network::kNone);
    const CommandLine host = CommandLine::parse({"--host"});
    EXPECT_EQ(host.network, CommandLine::Network::kHost);
    // --host without a port takes 24680; a port given after it replaces that.
    EXPECT_EQ(host.hostPort, 24680);
    EXPECT_EQ(CommandLine::parse({"--host", "27000"}).hostPort, 27000);
    const CommandLine join = CommandLine::parse({"--join=10.0.0.7:27000"});
    EXPECT_EQ(join.network, CommandLine::Network::kJoin);
    // The join address is kept whole, with its port, as written after "=".
    EXPECT_EQ(join.joinAddress, "10.0.0.7:27000");
}
