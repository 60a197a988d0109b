#pragma once

#include "match/Match.h"

namespace Ogre
{
class Viewport;
}

class Keyboard;
class Mouse;

// What a match without a display changes of the shown match (its objects
// and its whole state, in one copy) and of the application object around
// it (the input listeners, the viewport), kept by save() and put back as
// it was by restore().
class SavedMatchState
{
public:
    void save();
    void restore() const;

private:
    Match mMatch;
    Mouse* mMouse = nullptr;
    Keyboard* mKeyboard = nullptr;
    Ogre::Viewport* mViewport = nullptr;
    bool mCtrlHeld = false;
};
