#pragma once

#include <string>

// The window's settings kept in the engine's configuration file: the
// "Full Screen" and "Video Mode" lines of the section of the render system
// that the file names ("Render System=..."), so that the next start opens
// the window the way it was left. Only those two lines change (added to the
// section when missing); the rest of the file stays as the player left it.
class WindowSettings
{
public:
    static constexpr const char* kFileName = "ogre.cfg";

    // The file's text with the two settings set; the text as it was when it
    // names no render system.
    static std::string withWindow(const std::string& text, bool fullScreen, int width,
                                  int height);

    // The "Video Mode" of the file's render system as it stands there; ""
    // when the file or the line is missing.
    static std::string keptVideoMode(const std::string& path);

    // Rewrites the file (whole or not at all) when the settings differ from
    // what it holds. A file that is missing or names no render system is
    // left alone; one that cannot be written is told on stderr and in the
    // engine's log, and the game goes on. True when the file holds the
    // settings afterwards.
    static bool keep(const std::string& path, bool fullScreen, int width, int height);
};
