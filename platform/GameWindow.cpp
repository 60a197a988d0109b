// The only source that includes the X11 window handle headers: they define
// macros that clash with the GUI library's headers, so nothing here may
// include those.
#include "platform/GameWindow.h"

#include "platform/ErrorDialog.h"
#include "platform/ScreenArea.h"
#include "platform/VideoMode.h"
#include "platform/WindowSettings.h"

#include <OgreException.h>
#include <OgreRenderSystem.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreStringConverter.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <cstdio>
#include <cstdlib>

namespace
{
SDL_Window* gWindow = nullptr;
// The size the window has when it is not full screen.
int gWindowedWidth = 0;
int gWindowedHeight = 0;
// Frames left in which the window, back from full screen, is given its
// size again until it has it: a window manager may restore the full-screen
// size after the game's request (a window that opened full screen).
int gRestoreFramesLeft = 0;
constexpr int kRestoreFrames = 60;

std::string option(Ogre::RenderSystem* rs, const std::string& name, const std::string& fallback)
{
    const Ogre::ConfigOptionMap& opts = rs->getConfigOptions();
    auto it = opts.find(name);
    return it == opts.end() || it->second.currentValue.empty() ? fallback : it->second.currentValue;
}

// Where the window opens (and where it goes back to from full screen):
// centred on the part of the first display that windows may use, and no
// larger than that part (the shape of the video mode kept).
ScreenArea windowPlace(int width, int height)
{
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0)
    {
        ScreenArea asked;
        asked.x = asked.y = int(SDL_WINDOWPOS_CENTERED);
        asked.width = width;
        asked.height = height;
        return asked;
    }
    ScreenArea usable;
    usable.x = bounds.x;
    usable.y = bounds.y;
    usable.width = bounds.w;
    usable.height = bounds.h;
    return usable.placeWindow(width, height);
}

// Xlib calls these for a broken connection and for a failed request; its
// defaults print and exit(). Ours print one line and end the process without
// running exit handlers or static destructors: the engine cannot be taken
// down with its display gone.
int onDisplayLost(Display* display)
{
    std::fprintf(stderr, "%s: the connection to the X display %s was lost; the game ends.\n",
                 ErrorDialog::CAPTION, display ? DisplayString(display) : "");
    std::fflush(stderr);
    std::_Exit(1);
}

int onRequestFailed(Display* display, XErrorEvent* event)
{
    if (GameWindow::isHarmlessRequestFailure(event->error_code, event->request_code,
                                             event->minor_code))
        return 0;
    char text[160] = "";
    XGetErrorText(display, event->error_code, text, sizeof text);
    std::fprintf(stderr,
                 "%s: the X display %s failed a request of the game (%s, request %d.%d); the "
                 "game window or the display is gone, the game ends.\n",
                 ErrorDialog::CAPTION, DisplayString(display), text, int(event->request_code),
                 int(event->minor_code));
    std::fflush(stderr);
    std::_Exit(1);
}
} // namespace

bool GameWindow::isHarmlessRequestFailure(int errorCode, int requestCode, int minorCode)
{
    // The GL driver asks about the attributes of a drawable that may have
    // gone already (the engine's first, hidden window); it takes the
    // failure in its stride, and so does the game.
    constexpr int kFirstExtensionRequest = 128;
    constexpr int kGlxGetDrawableAttributes = 29;
    return errorCode == BadDrawable && requestCode >= kFirstExtensionRequest &&
           minorCode == kGlxGetDrawableAttributes;
}

void GameWindow::exitOnDisplayLoss()
{
    XSetIOErrorHandler(onDisplayLost);
    XSetErrorHandler(onRequestFailed);
}

Ogre::RenderWindow* GameWindow::open(Ogre::Root* root, const std::string& title)
{
    Ogre::RenderSystem* rs = root->getRenderSystem();
    if (!rs)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "no render system is configured",
                    "GameWindow::open");

    // "1024 x 768" or "1024 x 768 @ 32-bit colour"; a size SDL and the
    // engine would read differently (negative, too large) is an error.
    // The engine puts a size of its own list of modes in place of the kept
    // one when the file asks for full screen: the file's own line counts.
    const std::string kept = WindowSettings::keptVideoMode(WindowSettings::kFileName);
    const VideoMode mode =
        VideoMode::parse(kept.empty() ? option(rs, "Video Mode", "1024 x 768") : kept);
    int width = mode.width, height = mode.height;
    const bool fullScreen = option(rs, "Full Screen", "No") == "Yes";

    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        OGRE_EXCEPT(Ogre::Exception::ERR_RENDERINGAPI_ERROR,
                    std::string("cannot open the window: ") + SDL_GetError(), "GameWindow::open");

    // Full screen covers the desktop at its own resolution; the video mode
    // is the size of the window it goes back to. The window opens at that
    // size first, so that the window manager knows it.
    const ScreenArea place = windowPlace(width, height);
    gWindowedWidth = place.width;
    gWindowedHeight = place.height;
    gWindow = SDL_CreateWindow(title.c_str(), place.x, place.y, place.width, place.height,
                               SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!gWindow)
        OGRE_EXCEPT(Ogre::Exception::ERR_RENDERINGAPI_ERROR,
                    std::string("cannot create the window: ") + SDL_GetError(), "GameWindow::open");
    if (fullScreen && SDL_SetWindowFullscreen(gWindow, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        std::fprintf(stderr, "%s: the window cannot go full screen: %s\n", ErrorDialog::CAPTION,
                     SDL_GetError());
    size(width, height);

    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(gWindow, &info) || info.subsystem != SDL_SYSWM_X11)
        OGRE_EXCEPT(Ogre::Exception::ERR_RENDERINGAPI_ERROR,
                    "the window system is not X11", "GameWindow::open");

    Ogre::NameValuePairList params;
    params["parentWindowHandle"] = Ogre::StringConverter::toString(size_t(info.info.x11.window));
    // The engine's window is a child of the SDL window, which alone is
    // full screen or not.
    return root->createRenderWindow(title, unsigned(width), unsigned(height), false, &params);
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

void GameWindow::setFullscreen(bool on)
{
    if (!gWindow || on == isFullscreen())
        return;
    if (on)
        size(gWindowedWidth, gWindowedHeight);
    if (SDL_SetWindowFullscreen(gWindow, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    {
        std::fprintf(stderr, "%s: the window cannot %s full screen: %s\n", ErrorDialog::CAPTION,
                     on ? "go" : "leave", SDL_GetError());
        return;
    }
    // Back in a window: the size it had (a window that opened full screen
    // has none the window manager remembers).
    gRestoreFramesLeft = on ? 0 : kRestoreFrames;
    restoreWindowedSize();
    keepSettings();
}

bool GameWindow::isFullscreen()
{
    return gWindow && (SDL_GetWindowFlags(gWindow) & SDL_WINDOW_FULLSCREEN) != 0;
}

void GameWindow::size(int& width, int& height)
{
    width = height = 0;
    if (gWindow)
        SDL_GetWindowSize(gWindow, &width, &height);
}

void GameWindow::windowedSize(int& width, int& height)
{
    width = gWindowedWidth;
    height = gWindowedHeight;
}

void GameWindow::restoreWindowedSize()
{
    if (gRestoreFramesLeft <= 0 || !gWindow || isFullscreen())
    {
        gRestoreFramesLeft = 0;
        return;
    }
    --gRestoreFramesLeft;
    // The X server's own idea of the size: SDL takes a size for done once
    // it has asked for it, whatever the window manager did with it.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(gWindow, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    XWindowAttributes now;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &now))
        return;
    if (now.width == gWindowedWidth && now.height == gWindowedHeight)
    {
        gRestoreFramesLeft = 0; // back: from now on the player's to resize
        return;
    }
    {
        XResizeWindow(info.info.x11.display, info.info.x11.window, unsigned(gWindowedWidth),
                      unsigned(gWindowedHeight));
        XFlush(info.info.x11.display);
    }
}

bool GameWindow::isSettling()
{
    return gRestoreFramesLeft > 0;
}

void GameWindow::sizeFollowed(int width, int height)
{
    // While full screen the window's size is the desktop's, not the one
    // it goes back to; so is a size on the way back from full screen.
    if (isFullscreen() || gRestoreFramesLeft > 0 || width <= 0 || height <= 0)
        return;
    gWindowedWidth = width;
    gWindowedHeight = height;
    keepSettings();
}

void GameWindow::keepSettings()
{
    if (!gWindow)
        return;
    int width = 0, height = 0;
    windowedSize(width, height);
    if (width > 0 && height > 0)
        WindowSettings::keep(WindowSettings::kFileName, isFullscreen(), width, height);
}

bool GameWindow::waitForEvent(int timeoutMs)
{
    if (timeoutMs < 0)
        timeoutMs = 0;
    if (!gWindow)
    {
        SDL_Delay(Uint32(timeoutMs));
        return false;
    }
    // With no event given, the waiting event stays in the queue.
    return SDL_WaitEventTimeout(nullptr, timeoutMs) == 1;
}
