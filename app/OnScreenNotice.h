#pragma once

#include <string>

// A short line of text over the game for a few seconds: what the debug
// keys have to tell the player (a screenshot that could not be written).
// It is the overlay "Core/NoticeOverlay" of the game's media; without it
// nothing is shown.
class OnScreenNotice
{
public:
    static constexpr float kShownSeconds = 5.0f;

    void show(const std::string& text);

    // Time passes (seconds); the line goes once it has been shown for
    // kShownSeconds.
    void update(float seconds);

    bool isShown() const;
    std::string text() const;

private:
    float mSecondsLeft = 0.0f;
};
