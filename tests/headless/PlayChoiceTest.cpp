// Who plays, as the start screens keep it in the player's folder: what a
// file reads as (missing, damaged, each value), what is written for each
// choice beside the file's other lines, and a file that cannot be written:
// false, one line on stderr, and the file as it was, with no half file and
// no temporary file left.
#include "app/KeptChoices.h"
#include "app/PlayChoice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
constexpr auto kTwo = PlayChoice::Mode::kTwoPlayers;
constexpr auto kComputer = PlayChoice::Mode::kAgainstComputer;
constexpr auto kNetwork = PlayChoice::Mode::kNetwork;
constexpr auto kEasy = PlayChoice::Level::kEasy;
constexpr auto kMedium = PlayChoice::Level::kMedium;
constexpr auto kHard = PlayChoice::Level::kHard;

// Tests build a PlayChoice from its three parts here, so tables stay one line per case.
PlayChoice choice(PlayChoice::Mode mode, const char* side, PlayChoice::Level level)
{
    PlayChoice c;
    c.mode = mode;
    c.playerSide = side;
    c.level = level;
    return c;
}

// Choices are compared through this text rather than directly, so a failure prints readable
// values. The arrays are indexed by enum value, which relies on the enumerators being in the order
// listed.
std::string describe(const PlayChoice& c)
{
    const char* modes[] = {"two players", "computer", "network"};
    const char* levels[] = {"easy", "medium", "hard"};
    return std::string(modes[int(c.mode)]) + ", " + c.playerSide + ", " + levels[int(c.level)];
}

// Binary mode keeps "\r\n" and every byte as written, so the exact file contents can be compared.
std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The names in a folder.
std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    // Sorted, so comparisons do not depend on the order the directory iterator returns entries.
    std::sort(names.begin(), names.end());
    return names;
}

// A scratch folder for each test.
class PlayChoiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder is per process; remove_all first clears anything a previous run with the same
        // pid left behind.
        mFolder = fs::temp_directory_path() /
                  ("flickpit-play-choice-" + std::to_string(::getpid()));
        fs::remove_all(mFolder);
        fs::create_directories(mFolder);
    }
    void TearDown() override { fs::remove_all(mFolder); }

    // The file name comes from KeptChoices; the folder listing checks below expect it to be
    // "start.cfg".
    fs::path file() const { return mFolder / KeptChoices::kFileName; }

    fs::path mFolder;
};

// The process may write no file beyond a few bytes while it lives, as on a
// disk with that much room left: a write past it fails (EFBIG) after part
// of the data went in.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &mBefore);
        // SIGXFSZ is ignored because by default passing RLIMIT_FSIZE kills the process; ignored,
        // the write fails with EFBIG instead.
        mSignalBefore = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = mBefore;
        // Only the soft limit is lowered, which setrlimit allows without privileges; the
        // destructor puts back both the limit and the old signal handler.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &mBefore);
        std::signal(SIGXFSZ, mSignalBefore);
    }

private:
    rlimit mBefore{};
    void (*mSignalBefore)(int) = nullptr;
};

// What is written to stderr while it lives, through a pipe: unlike a file
// it takes the lines whatever room there is on the disk. (Far less than a
// pipe holds is expected.)
class StderrLines
{
public:
    StderrLines()
    {
        if (::pipe(mPipe) != 0)
            ADD_FAILURE() << "no pipe";
        // The original stderr is kept in mSaved, then the pipe's write end takes its place, so
        // anything written to fd 2 goes into the pipe.
        mSaved = ::dup(STDERR_FILENO);
        ::dup2(mPipe[1], STDERR_FILENO);
    }
    ~StderrLines() { restore(); }

    // Everything written so far; stderr is the process's own again.
    std::string text()
    {
        // Both write ends must be closed before reading: the dup on fd 2 is replaced by the saved
        // stderr and mPipe[1] is closed. Otherwise read never sees end-of-file and blocks once the
        // pipe is drained.
        restore();
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = ::read(mPipe[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, std::size_t(n));
        return text;
    }

private:
    void restore()
    {
        // mSaved is set to -1 after the first restore, so the destructor after text() does nothing
        // more.
        if (mSaved < 0)
            return;
        ::dup2(mSaved, STDERR_FILENO);
        ::close(mSaved);
        ::close(mPipe[1]);
        mSaved = -1;
    }

    int mPipe[2] = {-1, -1};
    int mSaved = -1;
};
} // namespace

TEST(PlayChoice, TheComputerPlaysTheOtherSideAgainstOnePlayer)
{
    // Only against the computer does computerSide name a side, the opposite of the player's;
    // two-player and network games give "".
    const struct
    {
        PlayChoice choice;
        const char* computerSide;
    } cases[] = {
        {choice(kTwo, "OpenGL", kMedium), ""},
        {choice(kTwo, "Direct-X", kHard), ""},
        {choice(kComputer, "OpenGL", kEasy), "Direct-X"},
        {choice(kComputer, "Direct-X", kHard), "OpenGL"},
        {choice(kNetwork, "OpenGL", kMedium), ""},
        {choice(kNetwork, "Direct-X", kEasy), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.choice.computerSide(), c.computerSide) << describe(c.choice);
    // The default choice is the first-start one that every fallback below is compared with.
    EXPECT_EQ(describe(PlayChoice()), "two players, OpenGL, medium") << "the first start";
}

TEST_F(PlayChoiceTest, WhatAFileReadsAs)
{
    const struct
    {
        const char* name;
        const char* text; // nullptr: no file
        PlayChoice read;
    } cases[] = {
        {"no file", nullptr, choice(kTwo, "OpenGL", kMedium)},
        {"empty", "", choice(kTwo, "OpenGL", kMedium)},
        {"two players", "mode=two\nside=OpenGL\nlevel=medium\n", choice(kTwo, "OpenGL", kMedium)},
        {"against the computer", "mode=computer\n", choice(kComputer, "OpenGL", kMedium)},
        {"over the network", "mode=network\n", choice(kNetwork, "OpenGL", kMedium)},
        {"Direct-X", "side=Direct-X\n", choice(kTwo, "Direct-X", kMedium)},
        {"easy", "level=easy\n", choice(kTwo, "OpenGL", kEasy)},
        {"hard", "level=hard\n", choice(kTwo, "OpenGL", kHard)},
        {"every key, any order, other keys too",
         "level=hard\nlanguage=ENG\nside=Direct-X\nmode=computer\n",
         choice(kComputer, "Direct-X", kHard)},
        {"spaces and a line end of another system", "  mode = computer \r\n\tlevel=easy\r\n",
         choice(kComputer, "OpenGL", kEasy)},
        {"no line end at the end", "mode=computer\nlevel=hard", choice(kComputer, "OpenGL", kHard)},
        {"the last of a key counts", "mode=computer\nmode=two\nlevel=easy\nlevel=hard\n",
         choice(kTwo, "OpenGL", kHard)},
        {"unknown values are defaults", "mode=three\nside=opengl\nlevel=HARD\n",
         choice(kTwo, "OpenGL", kMedium)},
        {"the network's word in capitals is no mode", "mode=NETWORK\n",
         choice(kTwo, "OpenGL", kMedium)},
        {"the network with a side and level kept from before",
         "mode=network\nside=Direct-X\nlevel=hard\n", choice(kNetwork, "Direct-X", kHard)},
        {"damaged lines are skipped, good ones count",
         "mode\n=computer\nside:Direct-X\n\x01\x02\xff\nlevel=easy\n# mode=computer\n",
         choice(kTwo, "OpenGL", kEasy)},
        {"a value with more than one equals sign", "mode=computer=two\n",
         choice(kTwo, "OpenGL", kMedium)},
    };
    // The file is removed before each case, so a case without text reads no leftover from the one
    // before.
    for (const auto& c : cases)
    {
        fs::remove(file());
        if (c.text)
            writeText(file(), c.text);
        EXPECT_EQ(describe(PlayChoice::load(file().string())), describe(c.read)) << c.name;
    }
}

TEST_F(PlayChoiceTest, WhatCannotBeAFileReadsAsTheFirstStart)
{
    // A directory at the file's path and a path under a missing folder both read as the defaults,
    // without failing.
    fs::create_directory(file());
    EXPECT_EQ(describe(PlayChoice::load(file().string())), describe(PlayChoice()));
    EXPECT_EQ(describe(PlayChoice::load((mFolder / "missing" / "start.cfg").string())),
              describe(PlayChoice()));
    // More than a file of ours holds: what lies past the start is not read.
    fs::remove(file());
    // kMaxBytes filler characters come before the newline, so the mode line lies past the readable
    // limit and the defaults result.
    writeText(file(), std::string(KeptChoices::kMaxBytes, '#') + "\nmode=computer\n");
    EXPECT_EQ(describe(PlayChoice::load(file().string())), describe(PlayChoice()));
}

TEST_F(PlayChoiceTest, EachChoiceIsWrittenAndReadBack)
{
    const struct
    {
        PlayChoice choice;
        const char* text;
    } cases[] = {
        {choice(kTwo, "OpenGL", kMedium), "mode=two\nside=OpenGL\nlevel=medium\n"},
        {choice(kComputer, "OpenGL", kEasy), "mode=computer\nside=OpenGL\nlevel=easy\n"},
        {choice(kComputer, "Direct-X", kHard), "mode=computer\nside=Direct-X\nlevel=hard\n"},
        {choice(kTwo, "Direct-X", kEasy), "mode=two\nside=Direct-X\nlevel=easy\n"},
        {choice(kNetwork, "OpenGL", kMedium), "mode=network\nside=OpenGL\nlevel=medium\n"},
        {choice(kNetwork, "Direct-X", kHard), "mode=network\nside=Direct-X\nlevel=hard\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(describe(c.choice));
        // Each save must write exactly the three lines in mode, side, level order, read back the
        // same, and leave only start.cfg in the folder, with no temporary file beside it.
        EXPECT_TRUE(c.choice.save(file().string()));
        EXPECT_EQ(contents(file()), c.text);
        EXPECT_EQ(describe(PlayChoice::load(file().string())), describe(c.choice));
        EXPECT_EQ(namesIn(mFolder), std::vector<std::string>{"start.cfg"});
    }
}

TEST_F(PlayChoiceTest, OtherLinesOfTheFileStayWhereTheyAre)
{
    // level=easy is rewritten in place as level=hard, while language and window keep their places.
    // The damaged line is not kept, and the missing keys mode then side are appended. The side
    // line's value becomes Direct-X as chosen.
    writeText(file(), "language=ENG\nlevel=easy\nwindow=big\ndamaged line\n");
    EXPECT_TRUE(choice(kComputer, "Direct-X", kHard).save(file().string()));
    EXPECT_EQ(contents(file()),
              "language=ENG\nlevel=hard\nwindow=big\nmode=computer\nside=Direct-X\n");
    EXPECT_EQ(KeptChoices::read(file().string()).value("language"), "ENG");
}

TEST_F(PlayChoiceTest, AFileThatCannotBeWrittenIsToldAndLeftAsItWas)
{
    // The existing file's text, which the full-disk case must find unchanged after the failed
    // save.
    const std::string before = "language=ITA\nmode=two\nside=OpenGL\nlevel=medium\n";
    const struct
    {
        const char* name;
        fs::path path;
        rlim_t roomOnDisk; // 0: as much as there is
        const char* why;
    } cases[] = {
        {"no such folder", mFolder / "missing" / "start.cfg", 0, "No such file or directory"},
        {"a folder in its place", mFolder / "folder" / "start.cfg", 0,
         "a folder is in its place"},
        {"a full disk", mFolder / "full" / "start.cfg", 8, "File too large"},
    };
    // This makes the path itself a directory, so the save meets a folder where its file should be.
    fs::create_directories(mFolder / "folder" / "start.cfg");
    fs::create_directories(mFolder / "full");
    writeText(mFolder / "full" / "start.cfg", before);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const fs::path folder = c.path.parent_path();
        // A missing folder gives an empty list; the later folder check is then skipped anyway.
        const std::vector<std::string> namesBefore =
            fs::exists(folder) ? namesIn(folder) : std::vector<std::string>{};
        // The capture is set up before the size limit, and the limit lives only in the inner
        // block, so only save runs under it.
        StderrLines stderrLines;
        bool saved = true;
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (c.roomOnDisk)
                limit = std::make_unique<FileSizeLimit>(c.roomOnDisk);
            saved = choice(kComputer, "Direct-X", kHard).save(c.path.string());
        }
        EXPECT_FALSE(saved);
        // The message names the quoted path and the system's reason, except for the directory
        // case, which uses its own wording.
        EXPECT_EQ(stderrLines.text(), "Start screens: \"" + c.path.string() +
                                          "\" cannot be written (" + c.why +
                                          "); the choices made are not kept for the next game.\n");
        if (fs::exists(folder))
        {
            EXPECT_EQ(namesIn(folder), namesBefore) << "nothing new is left in the folder";
        }
        // Only the full-disk case leaves a regular file at the path; its contents must still be
        // the earlier text, with no half-written file.
        if (fs::is_regular_file(c.path))
        {
            EXPECT_EQ(contents(c.path), before);
        }
    }
}

TEST_F(PlayChoiceTest, AFileThatHoldsTheChoiceAlreadyIsNotWrittenAgain)
{
    // The file already holds these three values, with an extra line, so equality is judged on the
    // keys, not on the whole text.
    writeText(file(), "language=ENG\nmode=computer\nside=Direct-X\nlevel=hard\n");
    const fs::file_time_type written = fs::last_write_time(file());
    // As in a folder that cannot be written to: the file stays the same.
    StderrLines stderrLines;
    bool saved = false;
    {
        // With a 1-byte limit any real write would fail. A true result, no stderr and an unchanged
        // write time therefore show that nothing was written.
        FileSizeLimit noRoom(1);
        saved = choice(kComputer, "Direct-X", kHard).save(file().string());
    }
    EXPECT_TRUE(saved);
    EXPECT_EQ(stderrLines.text(), "");
    EXPECT_EQ(fs::last_write_time(file()), written);
}
