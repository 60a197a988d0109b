#include "platform/MessageBox.h"

#include "platform/QuitSignals.h"

#include <SDL2/SDL.h>

#include <iostream>

namespace
{
// How often a box that did not open is tried.
constexpr int kAttempts = 2;

MessageBox::Handler& handler()
{
    static MessageBox::Handler h;
    return h;
}
}

bool MessageBox::showError(const std::string& caption, const std::string& text)
{
    std::cerr << caption << "\n" << text << std::endl;
    if (handler())
    {
        handler()(caption, text);
        return true;
    }
    // A signal has asked the game to end: no box holds it up.
    if (!QuitSignals::boxOpening())
        return false;
    // The box is drawn by a child process of its own, which now and then
    // fails to start on a busy display: one more try before giving up.
    int shown = -1;
    for (int attempt = 0; attempt < kAttempts && shown != 0; ++attempt)
        shown =
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr);
    QuitSignals::boxClosed();
    // Without a display the box cannot open; stderr has the text already,
    // and says why there is no box.
    if (shown != 0)
    {
        std::cerr << "(no message box: " << SDL_GetError() << ")" << std::endl;
        return false;
    }
    return true;
}

void MessageBox::setHandler(Handler h)
{
    handler() = std::move(h);
}
