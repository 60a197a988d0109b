#pragma once

#include <functional>
#include <string>

// A modal error box with no owner window. The text is always written to
// stderr as well, so that a run without a display still says what went
// wrong. The box blocks until it is answered; a SIGTERM or SIGINT ends the
// game even then (platform/QuitSignals.h). Tests replace the box with a
// handler of their own.
class MessageBox
{
public:
    using Handler = std::function<void(const std::string& caption, const std::string& text)>;

    // False when no box could open (no display); stderr has the text then.
    static bool showError(const std::string& caption, const std::string& text);

    // Replaces the on-screen box (stderr is still written); an empty
    // handler brings the real box back.
    static void setHandler(Handler handler);
};
