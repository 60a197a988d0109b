/*
 * Starts Xvfb in a forked child, which writes its display number to a pipe once it takes
 * connections; the parent waits up to kStartSeconds for that number and points DISPLAY at it. The
 * destructor kills and reaps the server and puts DISPLAY back as it was, or unsets it.
 */
#include "tests/support/PrivateDisplay.h"

#include <chrono>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Reads what Xvfb writes once it is ready: its display number and a line
// end. Gives up at the deadline.
std::string readDisplayNumber(int fd, std::chrono::steady_clock::time_point deadline)
{
    std::string number;
    for (;;)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return "";
        pollfd ready = {fd, POLLIN, 0};
        // A timeout or an interrupted poll just goes round again; the deadline check above is what
        // ends the wait.
        if (poll(&ready, 1, int(left.count())) <= 0)
            continue;
        char c = 0;
        if (read(fd, &c, 1) != 1)
            return ""; // the server ended
        if (c == '\n')
            return number;
        number += c;
    }
}
} // namespace

PrivateDisplay::PrivateDisplay(const std::string& screen)
{
    if (const char* display = std::getenv("DISPLAY"))
    {
        mHadDisplay = true;
        mPreviousDisplay = display;
    }
    int ready[2];
    // Both ends start close-on-exec, so Xvfb inherits neither unless the child clears the flag.
    if (pipe2(ready, O_CLOEXEC) != 0)
        return;
    const std::string readyFd = std::to_string(ready[1]);
    mServer = fork();
    if (mServer == 0)
    {
        // The kernel kills the server when the test process dies, however it ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Only the write end loses close-on-exec, so Xvfb keeps it across exec and reports its
        // number on it.
        fcntl(ready[1], F_SETFD, 0);
        const int quiet = open("/dev/null", O_RDWR);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", readyFd.c_str(), "-screen", "0", screen.c_str(),
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Without this close, read would never return 0 when the server ends, and the wait would last
    // until the deadline.
    close(ready[1]);
    // A failed fork leaves mServer at -1 and the name empty.
    if (mServer > 0)
    {
        const std::string number = readDisplayNumber(
            ready[0], std::chrono::steady_clock::now() + std::chrono::seconds(kStartSeconds));
        if (!number.empty())
        {
            mName = ":" + number;
            setenv("DISPLAY", mName.c_str(), 1);
        }
    }
    close(ready[0]);
}

PrivateDisplay::~PrivateDisplay()
{
    if (mServer > 0)
    {
        kill(mServer, SIGKILL);
        // Reaps the killed server so that no zombie is left behind.
        waitpid(mServer, nullptr, 0);
    }
    if (mHadDisplay)
        setenv("DISPLAY", mPreviousDisplay.c_str(), 1);
    else
        unsetenv("DISPLAY");
}
