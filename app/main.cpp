#include "app/Application.h"
#include "platform/ErrorDialog.h"

#include <CEGUI/Exceptions.h>
#include <OgreException.h>

#include <exception>

int main()
{
    try
    {
        if (!app.setup())
            return 1;
        app.go();
    }
    catch (Ogre::Exception& e)
    {
        ErrorDialog().display(e.getFullDescription());
        return 1;
    }
    catch (CEGUI::Exception& e)
    {
        ErrorDialog().display(e.what());
        return 1;
    }
    catch (std::exception& e)
    {
        ErrorDialog().display(e.what());
        return 1;
    }
    return 0;
}
