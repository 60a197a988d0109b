#pragma once

#include <random>
#include <string>
#include <vector>

#include <OgreVector.h>

class WindowedGameTest;

// Random input for endurance runs: key presses and releases from every key
// the game uses and some it does not, pointer motion, presses and releases
// anywhere in the window and on the GUI's buttons. One seed gives one
// sequence of events.
class Monkey
{
public:
    Monkey(WindowedGameTest& game, unsigned seed);

    // Queues one random event.
    void queueEvent();

    // Events queued so far.
    int events() const { return mEvents; }

private:
    void keyEvent();
    void pointerEvent();

    WindowedGameTest& mGame;
    std::mt19937 mRandom;
    std::vector<int> mHeldKeys;
    int mHeldButtons = 0;
    int mEvents = 0;
};
