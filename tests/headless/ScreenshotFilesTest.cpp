// Where a screenshot goes: the numbering that continues a folder's series,
// the exclusive creation that never replaces a file, and the removal of a
// file that could not be written whole.
#include "app/NumberedFileName.h"
#include "app/Screenshots.h"
#include "platform/NewFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A picture that is larger than kFileLimit bytes.
const std::string kLargePicture(64 * 1024, 'p');
constexpr rlim_t kFileLimit = 4096;

// The process may write no file beyond kFileLimit bytes while it lives, as
// on a disk with that much room left: a write past it fails (EFBIG) after
// part of the data went in.
class FileSizeLimit
{
public:
    FileSizeLimit()
    {
        getrlimit(RLIMIT_FSIZE, &mBefore);
        mSignalBefore = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = mBefore;
        limit.rlim_cur = kFileLimit;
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

class ScratchFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("flickpit-screenshots-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
};
} // namespace

TEST(NumberedFileNameTest, ReadsTheNumberOfNamesInTheSeriesOnly)
{
    const NumberedFileName series("screenshot_", ".png");
    struct Case
    {
        const char* name;
        unsigned long long number;
    };
    const Case cases[] = {
        {"screenshot_1.png", 1},
        {"screenshot_12.png", 12},
        {"screenshot_007.png", 7},
        {"screenshot_999999999999999999.png", 999999999999999999ull}, // kMaxDigits
        {"screenshot_1000000000000000000.png", 0},                    // one digit more
        {"screenshot_.png", 0},
        {"screenshot_1.png~", 0},
        {"screenshot_1a.png", 0},
        {"screenshot_-1.png", 0},
        {"screenshot_+1.png", 0},
        {"screenshot_ 1.png", 0},
        {"Screenshot_3.png", 0},
        {"screenshot_3.jpg", 0},
        {"old-screenshot_3.png", 0},
        {"screenshot_", 0},
        {".png", 0},
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(series.numberOf(c.name), c.number) << '"' << c.name << '"';
    EXPECT_EQ(series.withNumber(42), "screenshot_42.png");
}

TEST(NumberedFileNameTest, TheNextNumberIsOneAboveTheHighestByValue)
{
    const NumberedFileName series("screenshot_", ".png");
    struct Case
    {
        std::vector<std::string> names;
        unsigned long long next;
    };
    const Case cases[] = {
        {{}, 1},
        {{"ogre.log", "CEGUI.log", "suoni"}, 1},
        {{"screenshot_1.png"}, 2},
        // 10 sorts before 9 as text; the series goes on after 10.
        {{"screenshot_9.png", "screenshot_10.png", "screenshot_2.png"}, 11},
        // A gap is not filled: a new screenshot always comes last.
        {{"screenshot_1.png", "screenshot_5.png"}, 6},
        {{"screenshot_3.png", "screenshot_99999999999999999999.png"}, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(series.nextAfter(c.names), c.next) << ::testing::PrintToString(c.names);
}

using NewFileTest = ScratchFolder;

TEST_F(NewFileTest, WritesANewFileWhole)
{
    std::string why;
    EXPECT_EQ(NewFile::write((dir / "a.png").string(), kLargePicture, why),
              NewFile::Outcome::Written);
    EXPECT_EQ(contents(dir / "a.png"), kLargePicture);
}

// Whatever stands at the name stays as it was: a file, a folder, a link
// (also one that leads nowhere, which is not followed).
TEST_F(NewFileTest, NeverReplacesWhatAlreadyStandsAtTheName)
{
    writeText(dir / "file.png", "earlier picture");
    fs::create_directory(dir / "folder.png");
    fs::create_symlink(dir / "elsewhere.png", dir / "dangling.png");
    fs::create_symlink(dir / "file.png", dir / "link.png");
    for (const char* name : {"file.png", "folder.png", "dangling.png", "link.png"})
    {
        std::string why;
        EXPECT_EQ(NewFile::write((dir / name).string(), "new picture", why),
                  NewFile::Outcome::NameTaken)
            << name;
    }
    EXPECT_EQ(contents(dir / "file.png"), "earlier picture");
    EXPECT_TRUE(fs::is_empty(dir / "folder.png"));
    EXPECT_FALSE(fs::exists(dir / "elsewhere.png"));
}

TEST_F(NewFileTest, AFileThatCannotBeWrittenWholeIsRemovedAndSaysWhy)
{
    std::string why;
    {
        FileSizeLimit full;
        EXPECT_EQ(NewFile::write((dir / "big.png").string(), kLargePicture, why),
                  NewFile::Outcome::Failed);
    }
    EXPECT_EQ(why, "File too large");
    EXPECT_FALSE(fs::exists(dir / "big.png")) << "a part of the file was left";

    EXPECT_EQ(NewFile::write((dir / "missing" / "a.png").string(), "x", why),
              NewFile::Outcome::Failed);
    EXPECT_EQ(why, "No such file or directory");
}

using ScreenshotsTest = ScratchFolder;

// Two runs of the game, or two games, in the same folder: every picture
// is kept, numbered after the highest already there.
TEST_F(ScreenshotsTest, EveryScreenshotIsANewFileAfterTheHighestNumber)
{
    const Screenshots firstRun(dir.string());
    EXPECT_EQ(firstRun.save("one").name, "screenshot_1.png");
    EXPECT_EQ(firstRun.save("two").name, "screenshot_2.png");
    const Screenshots secondRun(dir.string());
    const Screenshots::Result third = secondRun.save("three");
    EXPECT_TRUE(third.written);
    EXPECT_EQ(third.name, "screenshot_3.png");
    EXPECT_EQ(firstRun.save("four").name, "screenshot_4.png");
    EXPECT_EQ(contents(dir / "screenshot_1.png"), "one");
    EXPECT_EQ(contents(dir / "screenshot_2.png"), "two");
    EXPECT_EQ(contents(dir / "screenshot_3.png"), "three");
}

// A folder or a file of the player's at a number of the series only moves
// the series on.
TEST_F(ScreenshotsTest, WhatStandsInTheWayIsLeftAlone)
{
    fs::create_directory(dir / "screenshot_1.png");
    writeText(dir / "screenshot_7.png", "the player's own");
    const Screenshots::Result result = Screenshots(dir.string()).save("picture");
    EXPECT_TRUE(result.written) << result.why;
    EXPECT_EQ(result.name, "screenshot_8.png");
    EXPECT_TRUE(fs::is_directory(dir / "screenshot_1.png"));
    EXPECT_EQ(contents(dir / "screenshot_7.png"), "the player's own");
}

TEST_F(ScreenshotsTest, AScreenshotThatCannotBeWrittenLeavesNothingAndSaysWhy)
{
    writeText(dir / "screenshot_1.png", "kept");
    Screenshots::Result full;
    {
        FileSizeLimit limit;
        full = Screenshots(dir.string()).save(kLargePicture);
    }
    EXPECT_FALSE(full.written);
    EXPECT_EQ(full.name, "screenshot_2.png");
    EXPECT_EQ(full.why, "File too large");
    EXPECT_EQ(entries(), std::vector<std::string>{"screenshot_1.png"});

    const Screenshots::Result gone = Screenshots((dir / "gone").string()).save("picture");
    EXPECT_FALSE(gone.written);
    EXPECT_EQ(gone.why, "No such file or directory");
    EXPECT_EQ(entries(), std::vector<std::string>{"screenshot_1.png"});
}

TEST_F(ScreenshotsTest, TheFolderIsNamedInFullForMessages)
{
    const fs::path before = fs::current_path();
    ASSERT_EQ(chdir(dir.c_str()), 0);
    const std::string named = Screenshots().folderPath();
    ASSERT_EQ(chdir(before.c_str()), 0);
    EXPECT_EQ(fs::path(named), fs::canonical(dir));
}
