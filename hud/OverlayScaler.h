#pragma once

#include <string>
#include <vector>

namespace Ogre
{
class Overlay;
class OverlayElement;
}

// Fits overlays laid out for a 1024 x 768 window to a window of another
// size. Every measure given in pixels (place, size, height of the letters)
// is multiplied by one factor, the smaller of the window's width and height
// over the layout's: pictures and letters keep their shape, the whole layout
// fits in the window, and boxes that stand apart at 1024 x 768 stay apart.
// Measures given as fractions of the window (the start screens' pictures)
// are fractions of the largest box of the layout's shape that fits in the
// window, centred: a window of another shape shows the picture whole,
// unstretched, between dark bars.
class OverlayScaler
{
public:
    static constexpr float kLayoutWidth = 1024.0f;
    static constexpr float kLayoutHeight = 768.0f;

    static float factorFor(unsigned width, unsigned height);

    // The box of the layout's shape in a window of this size, as fractions
    // of the window: left, top, width, height.
    struct Frame
    {
        float left, top, width, height;
    };
    static Frame frameFor(unsigned width, unsigned height);

    // Takes in the overlay's elements with the measures its script gives
    // them; call before the overlay is first fitted.
    void add(const Ogre::Overlay* overlay);

    // Lays every overlay taken in out for a window of this size; measures
    // in pixels are multiplied by `size` as well (1: their own size).
    void fitTo(unsigned width, unsigned height, float size = 1.0f) const;

private:
    struct Layout
    {
        std::string element;
        float left, top, width, height;
        float charHeight; // of a text; 0 for a picture
        bool relative;    // measures are fractions of the window
        bool topLevel;    // placed in the window, not in a container
    };

    void addElement(Ogre::OverlayElement* element, bool topLevel);

    std::vector<Layout> mLayouts;
};
