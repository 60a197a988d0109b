// The GUI's log file that cannot be written: the library's own logger
// throws and the game would not start; ours says once why and goes on.
#include "app/GuiLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
std::string contents(const fs::path& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class GuiLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Appending the process id keeps concurrent runs apart, and remove_all clears anything a
        // previous run left behind.
        dir = fs::temp_directory_path() / ("flickpit-gui-log-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};
} // namespace

// Covers two failures: a folder with the log file's name, and a missing parent folder. Naming the
// file twice and logging afterwards must print exactly one line to stderr. The checks after the
// loop confirm the folder is left as it was and no parent is created.
TEST_F(GuiLogTest, AFileThatCannotBeWrittenIsToldOnceAndTheMessagesGoNowhere)
{
    struct Case
    {
        const char* what;
        fs::path file;
        const char* why;
    };
    fs::create_directory(dir / "CEGUI.log");
    const Case cases[] = {
        {"a folder in its place", dir / "CEGUI.log", "a folder is in its place"},
        {"no such folder", dir / "gone" / "CEGUI.log", "No such file or directory"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GuiLog log;
        // Logged before any file is named, so the message has to be held until a file is set.
        log.logEvent("held back until the file is named");
        ::testing::internal::CaptureStderr();
        EXPECT_NO_THROW(log.setLogFilename(c.file.string(), false));
        EXPECT_NO_THROW(log.setLogFilename(c.file.string(), false));
        log.logEvent("after the file failed", CEGUI::Errors);
        const std::string told = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(log.isKept());
        EXPECT_EQ(told, "GUI log: \"" + c.file.string() + "\" cannot be written (" + c.why +
                            "); the game runs without it.\n");
    }
    EXPECT_TRUE(fs::is_directory(dir / "CEGUI.log"));
    EXPECT_FALSE(fs::exists(dir / "gone"));
}

// A message logged before the name is set must still reach the file, alongside the one logged
// after.
TEST_F(GuiLogTest, AWritableFileGetsWhatWasLoggedBeforeAndAfterItWasNamed)
{
    GuiLog log;
    log.logEvent("before the name");
    log.setLogFilename((dir / "CEGUI.log").string(), false);
    log.logEvent("after the name");
    EXPECT_TRUE(log.isKept());
    const std::string text = contents(dir / "CEGUI.log");
    EXPECT_NE(text.find("before the name"), std::string::npos) << text;
    EXPECT_NE(text.find("after the name"), std::string::npos) << text;
}
