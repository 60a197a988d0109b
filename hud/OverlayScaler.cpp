/*
 * Records the measures each overlay element has at the 1024 x 768 layout, then rewrites them for
 * any window from those records, so repeated fits never compound. add must run once per overlay
 * before fitTo; fitTo can then run at every resize. Elements are kept by name and looked up again
 * on each fit.
 */
#include "hud/OverlayScaler.h"

#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <algorithm>

float OverlayScaler::factorFor(unsigned width, unsigned height)
{
    // For 1920 x 1080: 1920/1024 = 1.875 and 1080/768 = 1.40625, so the factor is 1.40625 and the
    // height fills the window.
    return std::min(float(width) / kLayoutWidth, float(height) / kLayoutHeight);
}

OverlayScaler::Frame OverlayScaler::frameFor(unsigned width, unsigned height)
{
    // A zero-sized window would divide by zero; the whole window is returned instead.
    if (width == 0 || height == 0)
        return {0.0f, 0.0f, 1.0f, 1.0f};
    const float factor = factorFor(width, height);
    const float w = std::min(1.0f, kLayoutWidth * factor / float(width));
    const float h = std::min(1.0f, kLayoutHeight * factor / float(height));
    // For 1920 x 1080: w = 1024 * 1.40625 / 1920 = 0.75 and h = 1, so the frame is left 0.125, top
    // 0, with bars on both sides.
    return {(1.0f - w) / 2.0f, (1.0f - h) / 2.0f, w, h};
}

void OverlayScaler::add(const Ogre::Overlay* overlay)
{
    for (Ogre::OverlayContainer* container : overlay->get2DElements())
        addElement(container, true);
}

void OverlayScaler::addElement(Ogre::OverlayElement* element, bool topLevel)
{
    const Ogre::GuiMetricsMode mode = element->getMetricsMode();
    // Elements in other metric modes keep their measures, but their children are still taken in
    // below.
    if (mode == Ogre::GMM_PIXELS || mode == Ogre::GMM_RELATIVE)
    {
        const auto* text = dynamic_cast<const Ogre::TextAreaOverlayElement*>(element);
        mLayouts.push_back({element->getName(), element->getLeft(), element->getTop(),
                            element->getWidth(), element->getHeight(),
                            text ? text->getCharHeight() : 0.0f, mode == Ogre::GMM_RELATIVE,
                            topLevel});
    }
    if (element->isContainer())
        for (const auto& child : static_cast<Ogre::OverlayContainer*>(element)->getChildren())
            addElement(child.second, false);
}

void OverlayScaler::fitTo(unsigned width, unsigned height, float size) const
{
    // `size` shrinks only pixel measures; fractions follow the frame alone.
    const float factor = factorFor(width, height) * size;
    const Frame frame = frameFor(width, height);
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    for (const Layout& layout : mLayouts)
    {
        // An element destroyed since it was taken in is skipped, not an error.
        if (!overlays.hasOverlayElement(layout.element))
            continue;
        Ogre::OverlayElement* element = overlays.getOverlayElement(layout.element);
        // Pixels scale by the factor; fractions of the window become
        // fractions of the frame (a container's children are placed from
        // the container, the frame's corner already counted).
        const float scaleX = layout.relative ? frame.width : factor;
        const float scaleY = layout.relative ? frame.height : factor;
        const bool inFrame = layout.relative && layout.topLevel;
        element->setLeft((inFrame ? frame.left : 0.0f) + layout.left * scaleX);
        element->setTop((inFrame ? frame.top : 0.0f) + layout.top * scaleY);
        // A text area grows to the width of its longest line as it is
        // drawn; this puts it back to its box.
        element->setWidth(layout.width * scaleX);
        element->setHeight(layout.height * scaleY);
        if (auto* text = dynamic_cast<Ogre::TextAreaOverlayElement*>(element))
            text->setCharHeight(layout.charHeight * scaleY);
    }
}
