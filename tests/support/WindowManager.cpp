/*
 * Starts openbox as a child process, up to kAttempts times while it is not running, and waits
 * until the root window shows it manages. When the child ends early, its captured output goes into
 * the failure text. The child is killed and reaped when the object goes.
 */
#include "tests/support/WindowManager.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// The manager sets this property on the root window once it manages.
bool managerAnnounced()
{
    return std::system("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | "
                       "grep -q 'window id'") == 0;
}
} // namespace

WindowManager::WindowManager()
{
    for (int attempt = 0; attempt < kAttempts && !mRunning; ++attempt)
        start();
}

void WindowManager::start()
{
    char log[] = "/tmp/flickpit-window-manager-XXXXXX";
    const int logFd = mkstemp(log);
    mManager = fork();
    if (mManager == 0)
    {
        // The child gets SIGKILL when the test process dies, so no manager outlives a crashed
        // test.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (logFd >= 0)
        {
            dup2(logFd, STDOUT_FILENO);
            dup2(logFd, STDERR_FILENO);
        }
        // Exit status 127 marks a failed exec, for example when no openbox is on the PATH; that
        // status shows in mFailure.
        execlp("openbox", "openbox", static_cast<char*>(nullptr));
        _exit(127);
    }
    if (logFd >= 0)
        close(logFd);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kStartSeconds);
    // This loop polls every 100 ms until kStartSeconds have passed. A child that is still alive
    // but has not announced itself by the deadline leaves mRunning false.
    while (mManager > 0 && std::chrono::steady_clock::now() < deadline)
    {
        int status = 0;
        if (waitpid(mManager, &status, WNOHANG) == mManager)
        {
            // It ended: not installed, or another manager runs.
            mManager = -1;
            std::ifstream in(log);
            std::ostringstream text;
            text << in.rdbuf();
            mFailure += "openbox ended (status " + std::to_string(status) + "): " + text.str();
            break;
        }
        if (managerAnnounced())
        {
            mRunning = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::remove(log);
}

WindowManager::~WindowManager()
{
    if (mManager > 0)
    {
        kill(mManager, SIGKILL);
        waitpid(mManager, nullptr, 0);
    }
}
