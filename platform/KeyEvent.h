#pragma once

// One buffered key event: the key code in the classic scan-code numbering
// (Escape 1, Return 28, left Control 29, Space 57, F1 59, left arrow 203,
// right arrow 205, ...) and the character the key types, if any.
class KeyEvent
{
public:
    KeyEvent(int key, char keyChar) : mKey(key), mKeyChar(keyChar) {}

    int getKey() const { return mKey; }
    char getKeyChar() const { return mKeyChar; }

    void consume() { mConsumed = true; }
    bool isConsumed() const { return mConsumed; }

private:
    int mKey;
    char mKeyChar;
    bool mConsumed = false;
};
