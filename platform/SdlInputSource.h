#pragma once

#include "platform/InputSource.h"

// Input from the game window's SDL event queue, converted to the classic
// key numbering, typed characters (US layout) and window fractions.
class SdlInputSource : public InputSource
{
public:
    bool poll(InputEvent& event) override;

    // SDL's keyboard state mapped to the classic key codes, SDL's relative
    // mouse motion since the last capture (pixels) and its buttons.
    void captureState(InputState& state) override;

    // The classic scan code of an SDL scancode; 0 when the key has none.
    static int classicKeyCode(int sdlScancode);

    // The character a key types with the given modifier state (US layout);
    // 0 for keys that type nothing.
    static char typedChar(int sdlKeycode, unsigned modifiers);
};
