#pragma once

// The game follows the size of its window: after the window manager has
// resized it, or it has gone full screen or back (F11), everything drawn
// is fitted to the new size in one place: the engine's window and its
// viewport, both cameras' aspect ratio, the head-up display, the ceremony
// and the start screens (hud/Hud.h: every overlay its scaler holds), the
// GUI's display size and the question buttons. Nothing is stretched: the
// overlays keep the shape of their 1024 x 768 layout.
class WindowFit
{
public:
    // Once per frame, after the window's input: fits everything to the
    // window's size when the engine's window has another size. Nothing
    // without a window.
    static void followWindow();

    // Fits everything to a window of this size.
    static void fitTo(unsigned width, unsigned height);

    // Both cameras take the viewport's shape. A window narrower than
    // 4 : 3 gets a taller view instead of losing the sides: the cameras
    // see at least what they see in a 1024 x 768 window (the aim's power
    // bar stays whole).
    static void fitCameras();
};
