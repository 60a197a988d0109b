#pragma once

#include <ostream>
#include <string>

// Where an overlay element was last drawn, in pixels of the viewport it
// was drawn in. A text's rectangle is that of its lines as drawn, whatever
// the size of its text area. The element's overlay must be shown and drawn.
class OverlayRect
{
public:
    static OverlayRect of(const std::string& element);
    // The whole viewport the overlays were last drawn in.
    static OverlayRect viewport();

    bool contains(const OverlayRect& other) const;
    bool overlaps(const OverlayRect& other) const;

    std::string name;
    float left = 0, top = 0, right = 0, bottom = 0;
};

std::ostream& operator<<(std::ostream& os, const OverlayRect& r);
