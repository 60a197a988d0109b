#include "platform/PointerMode.h"

#include <SDL2/SDL.h>

namespace
{
bool gRelative = false;
}

void PointerMode::setRelative(bool relative)
{
    if (relative == gRelative)
        return;
    gRelative = relative;
    // Without a video system (tests without a window) there is nothing to
    // switch; the game still counts the motion the same way.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_SetRelativeMouseMode(relative ? SDL_TRUE : SDL_FALSE);
}

bool PointerMode::isRelative()
{
    return gRelative;
}
