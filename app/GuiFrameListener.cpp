/*
 * Builds the base debug listener, keeps the GUI renderer pointer and hides the statistics overlay
 * at once.
 */
#include "app/GuiFrameListener.h"

GuiFrameListener::GuiFrameListener(Ogre::RenderWindow* window, Ogre::Camera* camera,
                                   CEGUI::OgreRenderer* guiRenderer)
    : ExampleFrameListener(window, camera), mGuiRendererRef(guiRenderer)
{
    setStatisticsVisible(false);
}

GuiFrameListener::~GuiFrameListener() = default;
