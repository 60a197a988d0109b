#pragma once

#include "platform/KeyListener.h"

// The keyboard listener. Escape sets the quit flag, which ends the
// rendering loop at the end of the frame; every key also goes to the GUI.
class Keyboard : public KeyListener
{
public:
    Keyboard();

    void keyClicked(KeyEvent* e) override;
    void keyPressed(KeyEvent* e) override;
    void keyReleased(KeyEvent* e) override;

    bool mQuit;
};
