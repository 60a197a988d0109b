/*
 * Checks VideoMode::parse on the text of a Video Mode setting. It must read width and height with
 * or without a colour-depth suffix, accept a height of 16384 as MAX_SIZE, and reject other text by
 * throwing an Ogre exception.
 */
#include "platform/VideoMode.h"

#include <OgreException.h>
#include <gtest/gtest.h>

#include <string>

namespace
{
// The description of the error the value raises; empty when it raises none.
std::string errorOf(const std::string& value)
{
    try
    {
        // The parsed value is discarded; only whether it throws matters.
        VideoMode::parse(value);
    }
    catch (Ogre::Exception& e)
    {
        return e.getDescription();
    }
    return "";
}
} // namespace

TEST(VideoModeTest, ReadsWidthAndHeightWithOrWithoutTheColourDepth)
{
    VideoMode m = VideoMode::parse("1024 x 768");
    EXPECT_EQ(m.width, 1024);
    EXPECT_EQ(m.height, 768);
    m = VideoMode::parse("800 x 600 @ 32-bit colour");
    EXPECT_EQ(m.width, 800);
    EXPECT_EQ(m.height, 600);
    m = VideoMode::parse("640x480");
    EXPECT_EQ(m.width, 640);
    EXPECT_EQ(m.height, 480);
    m = VideoMode::parse("1 x 16384");
    EXPECT_EQ(m.width, 1);
    EXPECT_EQ(m.height, VideoMode::MAX_SIZE);
}

TEST(VideoModeTest, ANegativeZeroOrTooLargeSizeIsAnErrorNamingTheValue)
{
    // The trailing space in each searched text makes sure the whole number is quoted, not just a
    // prefix of it.
    EXPECT_NE(errorOf("-5 x 600").find("width -5 "), std::string::npos) << errorOf("-5 x 600");
    EXPECT_NE(errorOf("4294967295 x 600").find("width 4294967295 "), std::string::npos);
    EXPECT_NE(errorOf("1024 x -768").find("height -768 "), std::string::npos);
    EXPECT_NE(errorOf("0 x 768").find("width 0 "), std::string::npos);
    EXPECT_NE(errorOf("1024 x 0").find("height 0 "), std::string::npos);
    EXPECT_NE(errorOf("16385 x 600").find("width 16385 "), std::string::npos);
    // Numbers too large for any integer type must still be reported with their digits as written.
    EXPECT_NE(errorOf("99999999999999999999999 x 600").find("width 99999999999999999999999 "),
              std::string::npos);
    for (const char* v : {"-5 x 600", "1024 x -768", "0 x 768"})
    {
        // The message also names the configuration file and quotes the whole offending line.
        EXPECT_NE(errorOf(v).find("ogre.cfg"), std::string::npos) << v;
        EXPECT_NE(errorOf(v).find(std::string("Video Mode=") + v), std::string::npos) << v;
    }
}

TEST(VideoModeTest, TextThatIsNoSizeIsAnError)
{
    for (const char* v : {"", "abc", "1024", "1024 x", "x 768", "1024 by 768", "1024 x 768 px",
                          "10.5 x 768"})
        EXPECT_NE(errorOf(v), "") << '"' << v << '"';
}
