// The only source that includes the X11 window handle headers: they define
// macros that clash with the GUI library's headers, so nothing here may
// include those.
#include "platform/GameWindow.h"

#include <OgreException.h>
#include <OgreRenderSystem.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreStringConverter.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <sstream>

namespace
{
SDL_Window* gWindow = nullptr;

std::string option(Ogre::RenderSystem* rs, const std::string& name, const std::string& fallback)
{
    const Ogre::ConfigOptionMap& opts = rs->getConfigOptions();
    auto it = opts.find(name);
    return it == opts.end() || it->second.currentValue.empty() ? fallback : it->second.currentValue;
}
} // namespace

Ogre::RenderWindow* GameWindow::open(Ogre::Root* root, const std::string& title)
{
    Ogre::RenderSystem* rs = root->getRenderSystem();
    if (!rs)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "no render system is configured",
                    "GameWindow::open");

    // "1024 x 768" or "1024 x 768 @ 32-bit colour"
    unsigned width = 1024, height = 768;
    {
        std::istringstream mode(option(rs, "Video Mode", "1024 x 768"));
        char x = 0;
        mode >> width >> x >> height;
        if (!mode || width == 0 || height == 0)
        {
            width = 1024;
            height = 768;
        }
    }
    const bool fullScreen = option(rs, "Full Screen", "No") == "Yes";

    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        OGRE_EXCEPT(Ogre::Exception::ERR_RENDERINGAPI_ERROR,
                    std::string("cannot open the window: ") + SDL_GetError(), "GameWindow::open");

    Uint32 flags = SDL_WINDOW_SHOWN;
    if (fullScreen)
        flags |= SDL_WINDOW_FULLSCREEN;
    gWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               int(width), int(height), flags);
    if (!gWindow)
        OGRE_EXCEPT(Ogre::Exception::ERR_RENDERINGAPI_ERROR,
                    std::string("cannot create the window: ") + SDL_GetError(), "GameWindow::open");

    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(gWindow, &info) || info.subsystem != SDL_SYSWM_X11)
        OGRE_EXCEPT(Ogre::Exception::ERR_RENDERINGAPI_ERROR,
                    "the window system is not X11", "GameWindow::open");

    Ogre::NameValuePairList params;
    params["parentWindowHandle"] = Ogre::StringConverter::toString(size_t(info.info.x11.window));
    return root->createRenderWindow(title, width, height, fullScreen, &params);
}

void GameWindow::close()
{
    if (gWindow)
    {
        SDL_DestroyWindow(gWindow);
        gWindow = nullptr;
    }
}

SDL_Window* GameWindow::sdlWindow()
{
    return gWindow;
}
