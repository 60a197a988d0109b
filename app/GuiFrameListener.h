#pragma once

#include "app/ExampleFrameListener.h"

namespace CEGUI
{
class OgreRenderer;
}

// The debug listener that set-up registers (step 16): the statistics
// overlay starts hidden, and the GUI renderer is held, not used.
class GuiFrameListener : public ExampleFrameListener
{
public:
    GuiFrameListener(Ogre::RenderWindow* window, Ogre::Camera* camera,
                     CEGUI::OgreRenderer* guiRenderer);
    ~GuiFrameListener() override;

    CEGUI::OgreRenderer* mGuiRendererRef;
};
