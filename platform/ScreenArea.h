#pragma once

// A rectangle of the screen in pixels: the part of a display that windows
// may use (without panels and docks), or where a window goes in it.
class ScreenArea
{
public:
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // Where a window of the given size opens in this area: at that size when
    // it fits, else at the largest size of the same shape that does; centred
    // either way. A window larger than the screen would open with its edges,
    // and what the game draws there, out of sight.
    ScreenArea placeWindow(int windowWidth, int windowHeight) const;
};
