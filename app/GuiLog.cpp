#include "app/GuiLog.h"

#include <CEGUI/Exceptions.h>
#include <OgreLogManager.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace
{
// Whether the file can be opened for writing as the library would open
// it (without emptying it here); the system's reason when not.
bool writable(const std::string& filename, std::string& why)
{
    const int fd = ::open(filename.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        why = errno == EISDIR ? "a folder is in its place" : std::strerror(errno);
        return false;
    }
    ::close(fd);
    return true;
}
} // namespace

void GuiLog::install()
{
    if (CEGUI::Logger::getSingletonPtr())
        return;
    GuiLog* log = new GuiLog(); // the library's singleton holds it from now on
    log->setLogFilename(kFileName, false);
}

void GuiLog::setLogFilename(const CEGUI::String& filename, bool append)
{
    const std::string name = filename.c_str();
    std::string why;
    if (!writable(name, why))
    {
        giveUp(name, why);
        return;
    }
    try
    {
        DefaultLogger::setLogFilename(filename, append);
        mKept = true;
    }
    catch (const CEGUI::Exception&)
    {
        giveUp(name, "it cannot be opened");
    }
}

void GuiLog::logEvent(const CEGUI::String& message, CEGUI::LoggingLevel level)
{
    if (mKept)
        DefaultLogger::logEvent(message, level);
}

void GuiLog::giveUp(const std::string& filename, const std::string& why)
{
    // What was held back for the file goes too, and nothing more is held.
    const bool first = mKept;
    mKept = false;
    d_caching = false;
    d_cache.clear();
    if (!first)
        return;
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(filename, error);
    const std::string line = "GUI log: \"" + (error ? filename : path.string()) +
                             "\" cannot be written (" + why +
                             "); the game runs without it.";
    std::cerr << line << std::endl;
    if (Ogre::LogManager* log = Ogre::LogManager::getSingletonPtr())
        log->logMessage(line, Ogre::LML_CRITICAL);
}
