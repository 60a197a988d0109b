// The window's size and full-screen choice kept in the engine's
// configuration file, the rest of the file as it was; and the box of the
// layout's shape that the start screens are drawn in.
#include "hud/OverlayScaler.h"
#include "platform/WindowSettings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace
{
// A whole configuration file with the size and full-screen lines inside the OpenGL section. The
// first test rewrites it in memory and the second writes it to disk.
const char* const kShipped = "Render System=OpenGL Rendering Subsystem\n"
                             "\n"
                             "[OpenGL Rendering Subsystem]\n"
                             "Display Frequency=N/A\n"
                             "FSAA=0\n"
                             "Full Screen=No\n"
                             "VSync=Yes\n"
                             "Video Mode=1024 x 768\n"
                             "sRGB Gamma Conversion=No\n";
} // namespace

TEST(WindowSettingsTest, SetsTheTwoLinesOfTheRenderSystemsSectionOnly)
{
    struct Case
    {
        const char* what;
        std::string text;
        std::string expected;
    };
    // The cases fix the rules. Only the section named by Render System is touched, and a colour
    // depth is dropped. Spaces around = are still recognised. Missing lines go after the section's
    // last line, before any blank line, Full Screen first. A missing section is appended after a
    // blank line. Without a Render System line the text comes back unchanged.
    const Case cases[] = {
        {"the shipped file", kShipped,
         "Render System=OpenGL Rendering Subsystem\n\n[OpenGL Rendering Subsystem]\n"
         "Display Frequency=N/A\nFSAA=0\nFull Screen=Yes\nVSync=Yes\nVideo Mode=1280 x 720\n"
         "sRGB Gamma Conversion=No\n"},
        {"a colour depth and another render system's section",
         "Render System=OpenGL Rendering Subsystem\n[Other]\nFull Screen=No\nVideo Mode=640 x "
         "480\n[OpenGL Rendering Subsystem]\nVideo Mode = 800 x 600 @ 32-bit colour\n"
         "Full Screen=No\n",
         "Render System=OpenGL Rendering Subsystem\n[Other]\nFull Screen=No\nVideo Mode=640 x "
         "480\n[OpenGL Rendering Subsystem]\nVideo Mode=1280 x 720\nFull Screen=Yes\n"},
        {"lines missing from the section",
         "Render System=OpenGL Rendering Subsystem\n\n[OpenGL Rendering Subsystem]\nFSAA=0\n\n",
         "Render System=OpenGL Rendering Subsystem\n\n[OpenGL Rendering Subsystem]\nFSAA=0\n"
         "Full Screen=Yes\nVideo Mode=1280 x 720\n\n"},
        {"no section yet", "Render System=OpenGL Rendering Subsystem\n",
         "Render System=OpenGL Rendering Subsystem\n\n[OpenGL Rendering Subsystem]\n"
         "Full Screen=Yes\nVideo Mode=1280 x 720\n"},
        {"no render system named", "[OpenGL Rendering Subsystem]\nFull Screen=No\n",
         "[OpenGL Rendering Subsystem]\nFull Screen=No\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowSettings::withWindow(c.text, true, 1280, 720), c.expected) << c.what;
}

TEST(WindowSettingsTest, KeepsTheFileWholeAndReadsItsVideoModeBack)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("window-settings-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "ogre.cfg").string();
    std::ofstream(path) << kShipped;

    EXPECT_EQ(WindowSettings::keptVideoMode(path), "1024 x 768");
    // The true result reports the file was written. The read-back and the file text then show both
    // the new size and Full Screen=No.
    EXPECT_TRUE(WindowSettings::keep(path, false, 900, 600));
    EXPECT_EQ(WindowSettings::keptVideoMode(path), "900 x 600");
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Full Screen=No\nVSync=Yes\nVideo Mode=900 x 600\n"),
              std::string::npos)
        << text.str();
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);

    // A missing file is not made up.
    const std::string missing = (folder / "none.cfg").string();
    // Without an existing file, keep fails and creates none, and keptVideoMode gives an empty
    // string.
    EXPECT_FALSE(WindowSettings::keep(missing, true, 900, 600));
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(WindowSettings::keptVideoMode(missing), "");
    std::filesystem::remove_all(folder);
}

// The layout's shape is 1024 x 768, that is 4:3, and the frame is given in fractions of the
// window. At 1600 x 900 the height fits, so the width is 900 * 4/3 = 1200, or 0.75 of the window,
// leaving 0.125 on each side. At 600 x 800 the height is 600 * 3/4 = 450, or 0.5625, leaving
// 0.21875 above.
TEST(OverlayScalerFrameTest, TheLayoutsShapeFitsCentredInAnyWindow)
{
    struct Case
    {
        unsigned width, height;
        float left, top, w, h;
    };
    const Case cases[] = {
        {1024, 768, 0, 0, 1, 1},            // the layout's own shape
        {640, 480, 0, 0, 1, 1},             // smaller, same shape
        {1600, 900, 0.125f, 0, 0.75f, 1},   // wider: bars left and right
        {600, 800, 0, 0.21875f, 1, 0.5625f}, // taller: bars above and below
    };
    for (const Case& c : cases)
    {
        const OverlayScaler::Frame f = OverlayScaler::frameFor(c.width, c.height);
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_NEAR(f.left, c.left, 1e-4f);
        EXPECT_NEAR(f.top, c.top, 1e-4f);
        EXPECT_NEAR(f.width, c.w, 1e-4f);
        EXPECT_NEAR(f.height, c.h, 1e-4f);
    }
}
