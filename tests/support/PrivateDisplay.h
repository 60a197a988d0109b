#pragma once

#include <string>
#include <sys/types.h>

// An X server of the test's own (Xvfb) with one screen of the size it is
// given ("800x600x24"), for a test that needs a screen unlike the one it
// runs on. While it lives, DISPLAY names it. The server is killed with the
// object, and with the test process however that ends.
class PrivateDisplay
{
public:
    explicit PrivateDisplay(const std::string& screen);
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // ":N" once the server takes connections; empty if it did not start
    // within kStartSeconds.
    const std::string& name() const { return mName; }

    static constexpr int kStartSeconds = 30;

private:
    pid_t mServer = -1;
    std::string mName;
    std::string mPreviousDisplay;
    bool mHadDisplay = false;
};
