#include "hud/OverlayScaler.h"

#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <algorithm>

float OverlayScaler::factorFor(unsigned width, unsigned height)
{
    return std::min(float(width) / kLayoutWidth, float(height) / kLayoutHeight);
}

void OverlayScaler::add(const Ogre::Overlay* overlay)
{
    for (Ogre::OverlayContainer* container : overlay->get2DElements())
        addElement(container);
}

void OverlayScaler::addElement(Ogre::OverlayElement* element)
{
    if (element->getMetricsMode() == Ogre::GMM_PIXELS)
    {
        const auto* text = dynamic_cast<const Ogre::TextAreaOverlayElement*>(element);
        mLayouts.push_back({element->getName(), element->getLeft(), element->getTop(),
                            element->getWidth(), element->getHeight(),
                            text ? text->getCharHeight() : 0.0f});
    }
    if (element->isContainer())
        for (const auto& child : static_cast<Ogre::OverlayContainer*>(element)->getChildren())
            addElement(child.second);
}

void OverlayScaler::fitTo(unsigned width, unsigned height) const
{
    const float factor = factorFor(width, height);
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    for (const Layout& layout : mLayouts)
    {
        if (!overlays.hasOverlayElement(layout.element))
            continue;
        Ogre::OverlayElement* element = overlays.getOverlayElement(layout.element);
        element->setLeft(layout.left * factor);
        element->setTop(layout.top * factor);
        // A text area grows to the width of its longest line as it is
        // drawn; this puts it back to its box.
        element->setWidth(layout.width * factor);
        element->setHeight(layout.height * factor);
        if (auto* text = dynamic_cast<Ogre::TextAreaOverlayElement*>(element))
            text->setCharHeight(layout.charHeight * factor);
    }
}
