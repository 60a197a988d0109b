#include "app/Application.h"
#include "platform/ErrorDialog.h"
#include "platform/GameWindow.h"
#include "platform/QuitSignals.h"

#include <CEGUI/Exceptions.h>
#include <OgreException.h>

#include <cstring>
#include <exception>

namespace
{
// For the launcher, which has no window of its own: `flickpit --show-error
// TEXT` shows TEXT in the game's error dialog and ends, touching no file.
// The exit code is 0 once the box was shown and closed, kNoBox when none
// could open (no display), so that the launcher can try another way.
constexpr const char* kShowErrorOption = "--show-error";
constexpr int kNoBox = 3;
} // namespace

int main(int argc, char** argv)
{
    QuitSignals::install();
    if (argc == 3 && std::strcmp(argv[1], kShowErrorOption) == 0)
        return ErrorDialog().display(argv[2]) ? 0 : kNoBox;

    GameWindow::exitOnDisplayLoss();
    int code = 0;
    try
    {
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
