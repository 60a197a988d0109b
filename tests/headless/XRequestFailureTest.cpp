// Which failed X requests end the game: the window or the display gone
// does; the GL driver asking about a drawable that has gone already (seen
// now and then at start-up on a virtual display) does not.

#include "platform/GameWindow.h"

#include <gtest/gtest.h>

#include <X11/X.h>

TEST(XRequestFailureTest, OnlyTheGlDriversQuestionAboutAGoneDrawableIsHarmless)
{
    // The GL extension's request number depends on the server.
    constexpr int kGlx = 150;
    constexpr int kGetDrawableAttributes = 29;
    constexpr int kXGetGeometry = 14;
    struct Case
    {
        const char* what;
        int error, request, minor;
        bool harmless;
    };
    const Case cases[] = {
        {"the GL driver's question about a gone drawable", BadDrawable, kGlx,
         kGetDrawableAttributes, true},
        {"another GL request on a gone drawable", BadDrawable, kGlx, 11, false},
        {"the window gone under a core request", BadDrawable, kXGetGeometry, 0, false},
        {"a bad window for the GL question", BadWindow, kGlx, kGetDrawableAttributes, false},
        {"no memory on the server", BadAlloc, kGlx, kGetDrawableAttributes, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameWindow::isHarmlessRequestFailure(c.error, c.request, c.minor), c.harmless)
            << c.what;
}
