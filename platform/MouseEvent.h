#pragma once

// One buffered mouse event. Positions and relative motion are fractions of
// the window's width and height; the button id is one of the masks below.
class MouseEvent
{
public:
    static constexpr int BUTTON0_MASK = 16;  // left
    static constexpr int BUTTON1_MASK = 32;  // right
    static constexpr int BUTTON2_MASK = 64;  // middle
    static constexpr int BUTTON3_MASK = 128; // first extra button

    MouseEvent(float x, float y, float relX, float relY, int buttonId)
        : mX(x), mY(y), mRelX(relX), mRelY(relY), mButtonId(buttonId)
    {
    }

    float getX() const { return mX; }
    float getY() const { return mY; }
    float getRelX() const { return mRelX; }
    float getRelY() const { return mRelY; }
    int getButtonID() const { return mButtonId; }

    void consume() { mConsumed = true; }
    bool isConsumed() const { return mConsumed; }

private:
    float mX, mY, mRelX, mRelY;
    int mButtonId;
    bool mConsumed = false;
};
