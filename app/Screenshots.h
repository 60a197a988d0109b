#pragma once

#include <string>
#include <vector>

namespace Ogre
{
class RenderTarget;
}

// The screenshots of the debug keys: PNG pictures of the window named
// screenshot_N.png in a folder (the game's working folder, which is the
// player's). Each is a new file numbered after the highest number already
// there, so a screenshot never replaces one of an earlier run or of
// another game running in the same folder at the same time.
class Screenshots
{
public:
    // A name taken by another writer between the look at the folder and
    // the creation makes the next number tried; this many names at most.
    static constexpr int kMaxAttempts = 100;

    struct Result
    {
        bool written = false;
        std::string name; // the file's name (the one tried last on a failure)
        std::string why;  // the reason of a failure
    };

    explicit Screenshots(std::string folder = ".");

    // Writes the window's picture as the next screenshot. Never throws: a
    // failure is in the result, and nothing is left of the file.
    Result take(Ogre::RenderTarget& window) const;

    // Writes an encoded PNG picture as the next screenshot.
    Result save(const std::string& png) const;

    // The folder as the player knows it, for messages (absolute).
    std::string folderPath() const;

private:
    // The entries of the folder; false with why set when it cannot be read.
    bool namesInFolder(std::vector<std::string>& names, std::string& why) const;

    std::string mFolder;
};
