#pragma once

#include <string>

namespace Ogre
{
class Root;
}

// Checks of the engine's configuration files made before the engine reads
// them: its reader loops for ever on a path that opens but cannot be read
// (a folder), so such a file is reported as an error of the installation.
class ConfigFileCheck
{
public:
    // A file that may be missing ("plugins.cfg", "ogre.cfg"): if something
    // exists at the path, it must be a readable regular file. Throws the
    // engine's exception naming the file otherwise.
    static void requireUsableIfPresent(const std::string& path);

    // A file that must be there ("resources.cfg"): a readable regular file.
    static void requireUsable(const std::string& path);

    // A folder that the resource list names as a place of media: it must
    // be a folder that can be listed. The engine takes a link that loops,
    // a missing folder or a file there without a word, and the error comes
    // later naming whatever the folder should have held. Throws the
    // engine's exception naming the folder and the list otherwise.
    static void requireResourceFolder(const std::string& folder, const std::string& configFile);

    // After the root has read the plug-in list: at least one render system
    // must have been loaded. Throws the engine's exception naming the
    // plug-in list otherwise.
    static void requireRenderSystem(Ogre::Root& root, const std::string& pluginsFile);

    // After the saved configuration has been restored: every setting of the
    // render system that has a list of choices holds one of them (the
    // engine would silently take "Full Screen=Maybe" for No). The window
    // size is left to VideoMode. Throws the engine's exception naming the
    // file, the setting and the choices otherwise.
    static void requireKnownOptions(Ogre::Root& root, const std::string& configFile);
};
