#pragma once

// A raw input happening as an input source reports it, before the event
// processor turns it into listener calls.
struct InputEvent
{
    enum Type
    {
        KeyDown,
        KeyUp,
        MouseDown,
        MouseUp,
        MouseMove,
        WindowEntered,
        WindowLeft,
        CloseRequest
    };

    Type type = KeyDown;
    int key = 0;        // classic scan code (KeyDown, KeyUp)
    char keyChar = 0;   // the typed character, 0 for none (KeyDown, KeyUp)
    float x = 0.0f;     // pointer position, fraction of the window width
    float y = 0.0f;     // pointer position, fraction of the window height
    float relX = 0.0f;  // motion since the last mouse event, fraction of the width
    float relY = 0.0f;  // motion since the last mouse event, fraction of the height
    int button = 0;     // MouseDown/MouseUp: the button's mask; MouseMove: held buttons
};
