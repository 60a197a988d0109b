#pragma once

#include <string>

namespace Ogre
{
class RenderWindow;
class Root;
}

struct SDL_Window;

// The game's one window: an SDL window with the size and full-screen flag
// of the restored engine configuration, and the engine's render window
// drawn inside it. Input and the close request come from the SDL window. A
// window too large for the screen opens at the largest size of the same
// shape that fits, centred (platform/ScreenArea.h). The window manager may
// resize it; full screen covers the desktop at its own resolution. Whoever
// draws into it follows its size (app/WindowFit.h).
class GameWindow
{
public:
    // Opens the window; the root must have its render system initialised
    // without an automatic window. Throws the engine's exception when no
    // window can be opened (no display, no GL).
    static Ogre::RenderWindow* open(Ogre::Root* root, const std::string& title);

    // Closes the SDL window once the engine has let go of its render window.
    static void close();

    static SDL_Window* sdlWindow();

    // Full screen at the desktop's resolution, or back to the window of
    // the size it had. The choice and the last window size are kept in the
    // engine's configuration file (platform/WindowSettings.h), so that the
    // next start opens the same way. The new size reaches the engine's
    // window at the next frame (app/WindowFit.h).
    static void setFullscreen(bool on);
    static bool isFullscreen();

    // The window's size now, in pixels; 0 x 0 without a window.
    static void size(int& width, int& height);

    // The size the window has when it is not full screen: kept with the
    // full-screen choice.
    static void windowedSize(int& width, int& height);

    // Whoever draws into the window has followed it to this size: when it
    // is not full screen, that is the window size to keep.
    static void sizeFollowed(int width, int height);

    // Once per frame for a little while after leaving full screen: asks
    // for the kept window size again while the window has another (a
    // window manager may put back the full-screen size after the game's
    // request, for a window that opened full screen).
    static void restoreWindowedSize();
    // Those frames are not over yet.
    static bool isSettling();

    // Keeps the full-screen choice and the window size as they are now.
    static void keepSettings();

    // Blocks until the window has an event waiting (input, a close
    // request, a change of size, a part uncovered) or timeoutMs have
    // passed; true when an event waits. The event stays queued for the
    // next frame's input. Without a window it waits out the time.
    static bool waitForEvent(int timeoutMs);

    // Makes the loss of the X display or of the window (the server going
    // away at logout, the window destroyed from outside) end the process at
    // once with one line on stderr and exit code 1. Xlib's own handlers call
    // exit(), which would run the static destructors with the engine still
    // up and crash. Call once, first thing in main.
    static void exitOnDisplayLoss();

    // A failed X request that the game goes on after: the GL driver's
    // question about a drawable that has gone (BadDrawable on the GL
    // extension's GetDrawableAttributes). Any other failure ends the game.
    static bool isHarmlessRequestFailure(int errorCode, int requestCode, int minorCode);
};
