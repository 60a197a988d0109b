/*
 * Silences ALSA's own error printing while the object lives by loading the library at run time and
 * installing an empty handler; if the library or the symbol is missing, nothing is changed.
 */
#include "platform/AlsaMessages.h"

#include <dlfcn.h>

namespace
{
void keepQuiet(const char*, int, const char*, int, const char*, ...)
{
}
} // namespace

AlsaMessages::AlsaMessages()
{
    mLibrary = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!mLibrary)
        return;
    mSetErrorHandler =
        reinterpret_cast<SetErrorHandler>(dlsym(mLibrary, "snd_lib_error_set_handler"));
    if (mSetErrorHandler)
        mSetErrorHandler(&keepQuiet);
}

AlsaMessages::~AlsaMessages()
{
    // A null handler gives the library its own printing back.
    if (mSetErrorHandler)
        mSetErrorHandler(nullptr);
    // The handler is reset before the library is closed, since the reset calls into it.
    if (mLibrary)
        dlclose(mLibrary);
}
