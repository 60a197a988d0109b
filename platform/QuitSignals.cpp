#include "platform/QuitSignals.h"

#include <SDL2/SDL.h>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>

namespace
{
struct QuitSignal
{
    int number;
    const char* name;
};

const QuitSignal kQuitSignals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}};

// The handler writes the signal's number at the one end, the quit thread
// reads it at the other.
int gPipe[2] = {-1, -1};

// Where the main thread is, as far as a signal cares.
std::mutex gMutex;
bool gLoopRunning = false;
int gBoxesOpen = 0;
bool gQuitAsked = false;

void onSignal(int number)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // A full pipe already holds a signal that ends the game.
    [[maybe_unused]] const ssize_t written = write(gPipe[1], &byte, 1);
    errno = savedErrno;
}

const char* nameOf(int number)
{
    for (const QuitSignal& s : kQuitSignals)
        if (s.number == number)
            return s.name;
    return "a signal";
}

// SDL shows a message box from a child process of ours and waits for it;
// the box would outlive us.
void endChildProcesses()
{
    DIR* processes = opendir("/proc");
    if (!processes)
        return;
    const pid_t self = getpid();
    while (const dirent* entry = readdir(processes))
    {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 0 || *end != '\0')
            continue;
        // "pid (name) state ppid ...": the name may hold blanks and brackets.
        std::ifstream stat("/proc/" + std::string(entry->d_name) + "/stat");
        const std::string line((std::istreambuf_iterator<char>(stat)),
                               std::istreambuf_iterator<char>());
        const std::size_t nameEnd = line.rfind(')');
        if (nameEnd == std::string::npos)
            continue;
        char state = 0;
        long parent = 0;
        if (std::sscanf(line.c_str() + nameEnd + 1, " %c %ld", &state, &parent) == 2 &&
            parent == self)
            kill(pid_t(pid), SIGKILL);
    }
    closedir(processes);
}

// The main thread cannot read a quit event now: end the process here. Its
// windows, sound output and files go with it.
[[noreturn]] void endAtOnce(int number)
{
    endChildProcesses();
    std::fprintf(stderr, "FlickpitArena: %s, the game ends.\n", nameOf(number));
    std::fflush(stderr);
    _exit(0);
}

void quit(int number)
{
    std::lock_guard<std::mutex> lock(gMutex);
    gQuitAsked = true;
    if (gLoopRunning && gBoxesOpen == 0)
    {
        // Read by the frame loop like the window's close request.
        SDL_Event event = {};
        event.type = SDL_QUIT;
        if (SDL_PushEvent(&event) == 1)
            return;
    }
    endAtOnce(number);
}

void waitForSignals(sigset_t signals)
{
    // This thread alone takes them.
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
    for (;;)
    {
        unsigned char byte = 0;
        const ssize_t got = read(gPipe[0], &byte, 1);
        if (got == 1)
            quit(byte);
        else if (got < 0 && errno == EINTR)
            continue;
        else
            return;
    }
}
} // namespace

void QuitSignals::install()
{
    if (gPipe[0] >= 0 || pipe2(gPipe, O_CLOEXEC) != 0)
        return;
    sigset_t handled;
    sigemptyset(&handled);
    for (const QuitSignal& s : kQuitSignals)
    {
        struct sigaction current = {};
        sigaction(s.number, nullptr, &current);
        if (current.sa_handler == SIG_IGN)
            continue;
        struct sigaction action = {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(s.number, &action, nullptr);
        sigaddset(&handled, s.number);
    }
    // SDL would turn the signals into quit events itself, which nobody
    // reads while a box is open.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    pthread_sigmask(SIG_BLOCK, &handled, nullptr);
    std::thread(waitForSignals, handled).detach();
}

void QuitSignals::loopStarted()
{
    std::lock_guard<std::mutex> lock(gMutex);
    gLoopRunning = true;
}

void QuitSignals::loopEnded()
{
    std::lock_guard<std::mutex> lock(gMutex);
    gLoopRunning = false;
}

bool QuitSignals::boxOpening()
{
    std::lock_guard<std::mutex> lock(gMutex);
    if (gQuitAsked)
        return false;
    ++gBoxesOpen;
    return true;
}

void QuitSignals::boxClosed()
{
    std::lock_guard<std::mutex> lock(gMutex);
    --gBoxesOpen;
}
