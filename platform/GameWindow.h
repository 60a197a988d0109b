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
// drawn inside it. Input and the close request come from the SDL window.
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
};
