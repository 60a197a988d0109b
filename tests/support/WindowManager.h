#pragma once

#include <string>
#include <sys/types.h>

// A window manager (openbox) on the display that DISPLAY names, for the
// tests in which the window is resized from outside or goes full screen:
// without one, nobody answers a window's full-screen request. It is ended
// with the object, and with the test process however that ends.
class WindowManager
{
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // True once the manager has announced itself on the display (the
    // root window's _NET_SUPPORTING_WM_CHECK), within kStartSeconds.
    bool isRunning() const { return mRunning; }
    // What went wrong when it is not running.
    const std::string& failure() const { return mFailure; }

    static constexpr int kStartSeconds = 20;
    // A manager that ends at once is started once more.
    static constexpr int kAttempts = 2;

private:
    void start();

    std::string mFailure;
    pid_t mManager = -1;
    bool mRunning = false;
};
