#pragma once

namespace Ogre
{
class Root;
}

// The engine's own settings dialog ("Rendering Settings": renderer, video
// mode, full screen), shown when ogre.cfg is missing or damaged. On X11 the
// engine's dialog does not take a window manager's close request: without a
// manager the request is ignored, and a manager kills the dialog's
// connection instead, which ended the game as a lost display. Here the
// dialog takes the request (its window lists WM_DELETE_WINDOW) and a close
// request is a Cancel.
class EngineSettingsDialog
{
public:
    // Shows the dialog until the player accepts (true: the engine saves
    // ogre.cfg), cancels or closes it (false).
    static bool show(Ogre::Root& root);
};
