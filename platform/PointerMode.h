#pragma once

// How the window's mouse reports motion. While a figure is aimed or the
// goalkeeper is slid, the game needs the mouse's own motion, which has no
// edge: the pointer is hidden and held in the window, and every motion
// reports how far the mouse moved. Otherwise the pointer moves freely.
class PointerMode
{
public:
    static void setRelative(bool relative);
    static bool isRelative();
};
