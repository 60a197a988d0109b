#include "app/Application.h"
#include "platform/ErrorDialog.h"
#include "platform/GameWindow.h"
#include "platform/QuitSignals.h"

#include <CEGUI/Exceptions.h>
#include <OgreException.h>

#include <exception>

int main()
{
    QuitSignals::install();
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
