#pragma once

#include <CEGUI/DefaultLogger.h>

#include <string>

// The GUI library's log, "CEGUI.log" in the game's working folder. The
// library's own logger throws when the file cannot be written (a
// read-only player folder, a folder in the file's place), which would
// stop the game before it starts; this one then says once why, on stderr
// and in the engine's log, and keeps the GUI's messages nowhere.
class GuiLog : public CEGUI::DefaultLogger
{
public:
    // The GUI's log file in the working folder.
    static constexpr const char* kFileName = "CEGUI.log";

    // Makes the GUI's logger, writing to kFileName, unless the GUI already
    // has one. Call before the GUI system is made: the system leaves a
    // logger it finds as it is.
    static void install();

    void setLogFilename(const CEGUI::String& filename, bool append = false) override;
    void logEvent(const CEGUI::String& message, CEGUI::LoggingLevel level = CEGUI::Standard) override;

    // False once the file could not be opened: messages are dropped.
    bool isKept() const { return mKept; }

private:
    void giveUp(const std::string& filename, const std::string& why);

    bool mKept = true;
};
