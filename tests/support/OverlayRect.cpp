#include "tests/support/OverlayRect.h"

#include <Overlay/OgreFont.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <algorithm>

namespace
{
// Drawn letters may reach past a box by rounding alone.
constexpr float kSlackPixels = 0.5f;

// The width and height in pixels of a text's lines, measured as the text
// area lays them out: each glyph as wide as its aspect ratio times the
// letter height, a space as wide as a "0" unless the script sets it. (The
// width the text area keeps is no measure: it grows to the widest line it
// has laid out, and a line laid out before its font was loaded takes every
// glyph for a square.)
Ogre::Vector2 linesSize(Ogre::TextAreaOverlayElement& text, float letter)
{
    const Ogre::FontPtr& font = text.getFont();
    font->load();
    const float space =
        text.getSpaceWidth() > 0 ? text.getSpaceWidth() : font->getGlyphAspectRatio('0') * letter;
    float widest = 0, width = 0;
    int line = 0, lastDrawn = -1; // a line end at the end draws nothing below
    for (const auto c : text.getCaption().asUTF32())
    {
        if (c == '\n')
        {
            ++line;
            width = 0;
            continue;
        }
        width += c == ' ' ? space : font->getGlyphAspectRatio(c) * letter;
        widest = std::max(widest, width);
        lastDrawn = line;
    }
    return Ogre::Vector2(widest, (lastDrawn + 1) * letter);
}
} // namespace

OverlayRect OverlayRect::of(const std::string& name)
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    Ogre::OverlayElement* element = overlays.getOverlayElement(name);
    const float viewWidth = float(overlays.getViewportWidth());
    const float viewHeight = float(overlays.getViewportHeight());
    const bool pixels = element->getMetricsMode() == Ogre::GMM_PIXELS;

    OverlayRect r;
    r.name = name;
    r.left = element->_getDerivedLeft() * viewWidth;
    r.top = element->_getDerivedTop() * viewHeight;
    r.right = r.left + (pixels ? element->getWidth() : element->_getWidth() * viewWidth);
    r.bottom = r.top + (pixels ? element->getHeight() : element->_getHeight() * viewHeight);
    if (auto* text = dynamic_cast<Ogre::TextAreaOverlayElement*>(element))
    {
        const float letter = pixels ? text->getCharHeight() : text->getCharHeight() * viewHeight;
        const Ogre::Vector2 lines = linesSize(*text, letter);
        // A centred text stands around its left edge, a right-aligned one
        // before it.
        if (text->getAlignment() == Ogre::TextAreaOverlayElement::Center)
            r.left -= lines.x / 2;
        else if (text->getAlignment() == Ogre::TextAreaOverlayElement::Right)
            r.left -= lines.x;
        r.right = r.left + lines.x;
        r.bottom = r.top + lines.y;
    }
    return r;
}

OverlayRect OverlayRect::viewport()
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    OverlayRect r;
    r.name = "the window";
    r.right = float(overlays.getViewportWidth());
    r.bottom = float(overlays.getViewportHeight());
    return r;
}

bool OverlayRect::contains(const OverlayRect& o) const
{
    return o.left >= left - kSlackPixels && o.top >= top - kSlackPixels &&
           o.right <= right + kSlackPixels && o.bottom <= bottom + kSlackPixels;
}

bool OverlayRect::overlaps(const OverlayRect& o) const
{
    return o.left < right - kSlackPixels && left < o.right - kSlackPixels &&
           o.top < bottom - kSlackPixels && top < o.bottom - kSlackPixels;
}

std::ostream& operator<<(std::ostream& os, const OverlayRect& r)
{
    return os << r.name << " [" << r.left << ", " << r.top << " - " << r.right << ", " << r.bottom
              << "]";
}
