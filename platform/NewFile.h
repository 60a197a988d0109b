#pragma once

#include <string>

// A file written by this process alone: it is created only where nothing
// stands yet (never replacing a file, never following a link someone left
// at the name), and it is kept only when all of it was written; a file
// that could not be written whole (a full disk) is removed again.
class NewFile
{
public:
    enum class Outcome
    {
        Written,
        NameTaken, // something already stands at the path; nothing was touched
        Failed,
    };

    // Writes data to a new file at path (mode 0644 less the umask). On
    // Failed, why holds the system's reason ("No space left on device")
    // and nothing is left at path.
    static Outcome write(const std::string& path, const std::string& data, std::string& why);
};
