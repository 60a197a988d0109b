#include "app/Application.h"
#include "app/CommandLine.h"
#include "platform/ErrorDialog.h"
#include "platform/GameWindow.h"
#include "platform/QuitSignals.h"

#include <CEGUI/Exceptions.h>
#include <OgreException.h>

#include <exception>
#include <iostream>

namespace
{
// For the launcher, which has no window of its own: `flickpit --show-error
// TEXT` shows TEXT in the game's error dialog and ends, touching no file.
// The exit code is 0 once the box was shown and closed, kNoBox when none
// could open (no display), so that the launcher can try another way.
constexpr int kNoBox = 3;
} // namespace

int main(int argc, char** argv)
{
    // --help, --version and a wrong command line end here, before a
    // window, a sound or a file is touched.
    const CommandLine command = CommandLine::parse(argc, argv);
    if (command.action == CommandLine::Action::kExit)
    {
        std::cout << command.out << std::flush;
        std::cerr << command.err << std::flush;
        return command.exitCode;
    }

    QuitSignals::install();
    if (command.action == CommandLine::Action::kShowError)
        return ErrorDialog().display(command.errorText) ? 0 : kNoBox;

    GameWindow::exitOnDisplayLoss();
    int code = 0;
    try
    {
        app.mCommandLine = command;
        if (app.setup())
            app.go();
        else
            code = 1;
    }
    catch (Ogre::Exception& e)
    {
        ErrorDialog().display(e.getFullDescription());
        code = 1;
    }
    catch (CEGUI::Exception& e)
    {
        ErrorDialog().display(e.what());
        code = 1;
    }
    catch (std::exception& e)
    {
        ErrorDialog().display(e.what());
        code = 1;
    }
    app.shutdown();
    return code;
}
