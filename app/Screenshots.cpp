/*
 * Writes each screenshot in two steps. take() encodes the window to PNG in memory. save() then
 * lists the folder, asks kScreenshotName for the number after those already there, and creates the
 * file through NewFile::write. When that name turns out to be taken, it moves on to the next
 * number, up to kMaxAttempts names. Failures come back as a Result with a reason instead of an
 * exception.
 */
#include "app/Screenshots.h"

#include "app/NumberedFileName.h"
#include "platform/NewFile.h"

#include <OgreException.h>
#include <OgreImage.h>
#include <OgreRenderTarget.h>

#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

namespace
{
const NumberedFileName kScreenshotName("screenshot_", ".png");

// The window's contents encoded as PNG, as the engine would write them to
// a file itself (it would open the file by name, replacing what is there).
std::string encodedPicture(Ogre::RenderTarget& window)
{
    // The image takes the window's size and the pixel format the window suggests;
    // copyContentsToMemory fills it through its pixel box.
    Ogre::Image image(window.suggestPixelFormat(), window.getWidth(), window.getHeight());
    Ogre::PixelBox box = image.getPixelBox();
    window.copyContentsToMemory(Ogre::Box(0, 0, window.getWidth(), window.getHeight()), box);
    // Encoding in memory, rather than letting the engine save by name, leaves the creation of the
    // file to save(), which never replaces an existing one.
    Ogre::DataStreamPtr png = image.encode("png");
    return png->getAsString();
}
} // namespace

Screenshots::Screenshots(std::string folder) : mFolder(std::move(folder)) {}

std::string Screenshots::folderPath() const
{
    std::error_code error;
    // absolute() can fail, for instance when the working folder cannot be found; the folder is
    // then reported as it was given.
    std::filesystem::path path = std::filesystem::absolute(mFolder, error);
    if (error)
        return mFolder;
    path = path.lexically_normal();
    // "/home/player/." comes out as "/home/player/".
    if (!path.has_filename() && path != path.root_path())
        path = path.parent_path();
    return path.string();
}

bool Screenshots::namesInFolder(std::vector<std::string>& names, std::string& why) const
{
    std::error_code error;
    // The loop stops at the first error. Names gathered before it stay in the vector, but the call
    // returns false.
    for (std::filesystem::directory_iterator it(mFolder, error), end; !error && it != end;
         it.increment(error))
        names.push_back(it->path().filename().string());
    if (error)
        why = error.message();
    return !error;
}

Screenshots::Result Screenshots::take(Ogre::RenderTarget& window) const
{
    std::string png;
    try
    {
        png = encodedPicture(window);
    }
    catch (const Ogre::Exception& e)
    {
        return {false, "", "the picture could not be made: " + e.getDescription()};
    }
    catch (const std::exception& e)
    {
        return {false, "", std::string("the picture could not be made: ") + e.what()};
    }
    return save(png);
}

Screenshots::Result Screenshots::save(const std::string& png) const
{
    Result result;
    std::vector<std::string> names;
    if (!namesInFolder(names, result.why))
        return result;
    unsigned long long number = kScreenshotName.nextAfter(names);
    // Each attempt moves on one number: if nextAfter gives 7 and another writer takes it first, 8
    // is tried, and so on up to 106.
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt, ++number)
    {
        result.name = kScreenshotName.withNumber(number);
        const std::string path = (std::filesystem::path(mFolder) / result.name).string();
        switch (NewFile::write(path, png, result.why))
        {
        case NewFile::Outcome::Written:
            result.written = true;
            return result;
        case NewFile::Outcome::Failed:
            // A failure that is not a taken name ends the attempts at once, with why as
            // NewFile::write left it.
            return result;
        case NewFile::Outcome::NameTaken:
            break;
        }
    }
    // result.name still holds the last name tried, so the message names the highest number
    // reached.
    result.why = "no free name up to " + result.name;
    return result;
}
