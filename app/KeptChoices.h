#pragma once

#include <string>
#include <utility>
#include <vector>

// The choices made last on the start screens, as the player's folder keeps
// them: a small text file of key=value lines ("start.cfg" in the game's
// working folder). Each screen reads and writes its own keys and leaves
// the others as they are.
class KeptChoices
{
public:
    // The file in the game's working folder, which is the player's.
    static constexpr const char* kFileName = "start.cfg";
    // More than this is no file of ours: the rest is not read.
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    // The key=value lines of the file, spaces around both trimmed; other
    // lines are skipped, and of a key given twice the last value counts.
    // A missing or unreadable file has none. Never throws.
    static KeptChoices read(const std::string& path);

    // The value of a key, "" when the file has none.
    std::string value(const std::string& key) const;
    // Sets a key, in its place when the file had it, else at the end.
    void set(const std::string& key, const std::string& value);

    // The lines as they are written.
    std::string text() const;

    // Writes the file whole or not at all: a temporary file beside it,
    // renamed over it once complete, removed on any failure. A file that
    // already holds these lines is left alone. False, with one line on
    // stderr (and in the engine's log) saying why, when it cannot be
    // written. Never throws.
    bool write(const std::string& path) const;

private:
    std::vector<std::pair<std::string, std::string>> mValues;
};
