/*
 * Checks paths with stat, open and opendir before the engine uses them. Each problem becomes the
 * engine's exception, with a message naming the path and the reason. The two render-system checks
 * instead ask the root what it has loaded or restored, so they are called after those steps.
 */
#include "app/ConfigFileCheck.h"

#include <OgreException.h>
#include <OgreRenderSystem.h>
#include <OgreRoot.h>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Always throws; the code is ERR_INVALIDPARAMS unless the caller passes another.
[[noreturn]] void unusable(const std::string& path, const std::string& why,
                           Ogre::Exception::ExceptionCodes code = Ogre::Exception::ERR_INVALIDPARAMS)
{
    OGRE_EXCEPT(code,
                "the configuration file \"" + path + "\" " + why, "ConfigFileCheck");
}

// Checks what stands at path; false when nothing does.
bool checkExisting(const std::string& path)
{
    struct stat st;
    // stat follows links, so a link whose target is missing also counts as absent. Any other
    // failure, such as a folder on the way that cannot be searched, throws.
    if (::stat(path.c_str(), &st) != 0)
    {
        if (errno == ENOENT)
            return false;
        unusable(path, std::string("cannot be examined: ") + std::strerror(errno));
    }
    if (S_ISDIR(st.st_mode))
        unusable(path, "is a folder, not a file");
    if (!S_ISREG(st.st_mode))
        unusable(path, "is not a regular file");
    // Opened without blocking, as the engine would open it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Opened only to prove the file can be read, then closed at once; a failure is reported with
    // the system's reason.
    if (fd < 0)
        unusable(path, std::string("cannot be read: ") + std::strerror(errno));
    ::close(fd);
    return true;
}
} // namespace

void ConfigFileCheck::requireUsableIfPresent(const std::string& path)
{
    // The answer is dropped: absence is accepted here, and every other problem has already thrown.
    checkExisting(path);
}

void ConfigFileCheck::requireUsable(const std::string& path)
{
    if (!checkExisting(path))
        unusable(path, "is missing from the working folder", Ogre::Exception::ERR_FILE_NOT_FOUND);
}

void ConfigFileCheck::requireResourceFolder(const std::string& folder, const std::string& configFile)
{
    std::string why;
    struct stat st;
    // The steps are tried in turn, and the first failing one gives the reason. stat follows links,
    // so a link to a folder passes, while a looping link fails with the system's text.
    if (::stat(folder.c_str(), &st) != 0)
        why = std::strerror(errno);
    else if (!S_ISDIR(st.st_mode))
        why = "it is not a folder";
    else if (DIR* d = ::opendir(folder.c_str()))
        ::closedir(d);
    else
        why = std::strerror(errno);
    if (!why.empty())
        OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND,
                    "the media folder \"" + folder + "\" named in the configuration file \"" +
                        configFile + "\" cannot be used: " + why,
                    "ConfigFileCheck");
}

void ConfigFileCheck::requireRenderSystem(Ogre::Root& root, const std::string& pluginsFile)
{
    if (root.getAvailableRenderers().empty())
    {
        struct stat st;
        // Any failure of stat, not only absence, is reported as a missing file.
        const bool present = ::stat(pluginsFile.c_str(), &st) == 0;
        OGRE_EXCEPT(Ogre::Exception::ERR_RENDERINGAPI_ERROR,
                    "no render system could be loaded: " +
                        (present ? "the plug-in list \"" + pluginsFile +
                                       "\" names none that loads (see ogre.log)"
                                 : "the plug-in list \"" + pluginsFile +
                                       "\" is missing from the working folder"),
                    "ConfigFileCheck");
    }
}

void ConfigFileCheck::requireKnownOptions(Ogre::Root& root, const std::string& configFile)
{
    const Ogre::RenderSystem* rs = root.getRenderSystem();
    // No render system has been chosen yet, so there is nothing to check.
    if (!rs)
        return;
    for (const auto& entry : rs->getConfigOptions())
    {
        const Ogre::ConfigOption& option = entry.second;
        const Ogre::StringVector& choices = option.possibleValues;
        // Skipped are the window size, settings without a list of choices, and values found in
        // their list. The first other setting throws, with its choices joined by ", ".
        if (option.name == "Video Mode" || choices.empty() ||
            std::find(choices.begin(), choices.end(), option.currentValue) != choices.end())
            continue;
        std::string list;
        for (const std::string& choice : choices)
            list += (list.empty() ? "" : ", ") + choice;
        unusable(configFile, "holds \"" + option.name + "=" + option.currentValue +
                                 "\", which is not one of: " + list);
    }
}
