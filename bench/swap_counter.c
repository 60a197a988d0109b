/* Counts the frames a program shows: preloaded (LD_PRELOAD), it passes every
 * glXSwapBuffers on to the real one and keeps the running count in the file
 * named by SWAP_COUNT_FILE, so that a script can read the frame rate. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

typedef void (*SwapFn)(void*, unsigned long);

void glXSwapBuffers(void* display, unsigned long drawable)
{
    static SwapFn real = NULL;
    static unsigned long long count = 0;
    static int fd = -2;
    if (!real)
        real = (SwapFn)dlsym(RTLD_NEXT, "glXSwapBuffers");
    if (fd == -2)
    {
        const char* path = getenv("SWAP_COUNT_FILE");
        fd = path ? open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
    }
    real(display, drawable);
    ++count;
    if (fd >= 0)
    {
        char text[32];
        int n = snprintf(text, sizeof text, "%20llu\n", count);
        if (pwrite(fd, text, (size_t)n, 0) < 0)
            fd = -1;
    }
}
