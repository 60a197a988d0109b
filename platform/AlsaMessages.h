#pragma once

// While one lives, the ALSA library keeps its own error messages to
// itself. Opening the audio output on a machine without a sound card makes
// it print a screenful of configuration errors before the output reports
// its one failure, which the game states in one line of its own. The
// library is looked up at run time, so a system without it is fine.
class AlsaMessages
{
public:
    AlsaMessages();
    ~AlsaMessages();
    AlsaMessages(const AlsaMessages&) = delete;
    AlsaMessages& operator=(const AlsaMessages&) = delete;

private:
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetErrorHandler = int (*)(ErrorHandler);

    void* mLibrary = nullptr;
    SetErrorHandler mSetErrorHandler = nullptr;
};
