/* Records the frames a program shows: preloaded (LD_PRELOAD), it passes
 * every glXSwapBuffers on to the real one and appends the wall-clock time
 * of the swap, in milliseconds since the epoch, as one line of the file
 * named by SWAP_LOG, so that a script can read frame rates, the first
 * drawn frame and long frames. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef void (*SwapFn)(void*, unsigned long);

void glXSwapBuffers(void* display, unsigned long drawable)
{
    static SwapFn real = NULL;
    static int fd = -2;
    if (!real)
        real = (SwapFn)dlsym(RTLD_NEXT, "glXSwapBuffers");
    if (fd == -2)
    {
        const char* path = getenv("SWAP_LOG");
        fd = path ? open(path, O_WRONLY | O_CREAT | O_APPEND, 0644) : -1;
    }
    real(display, drawable);
    if (fd >= 0)
    {
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        char text[32];
        int n = snprintf(text, sizeof text, "%lld\n",
                         (long long)now.tv_sec * 1000 + now.tv_nsec / 1000000);
        if (write(fd, text, (size_t)n) < 0)
            fd = -1;
    }
}
