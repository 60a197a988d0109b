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
// shape that fits, centred (platform/ScreenArea.h).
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

    // Fullscreen at the desktop's resolution, or back to the window.
    static void setFullscreen(bool on);
    static bool isFullscreen();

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
