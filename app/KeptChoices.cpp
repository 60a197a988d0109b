/*
 * Reads and writes the start screens' key=value file. read fills an ordered list of pairs from the
 * file's first kMaxBytes, value and set search that list in order, and text turns it back into
 * lines in the order the keys first appeared. write leaves a file that already holds the same text
 * alone; otherwise it writes a temporary file named by the process number beside it and renames
 * that over the path, reporting any failure on stderr and in the engine's log.
 */
#include "app/KeptChoices.h"

#include "platform/NewFile.h"

#include <OgreLogManager.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace
{
// Cuts spaces, tabs and carriage returns from both ends: "  a b \r" gives first 2 and last 4, so
// substr(2, 3) is "a b"; a blank string gives "".
std::string trimmed(const std::string& s)
{
    const char* const kSpace = " \t\r";
    const std::size_t first = s.find_first_not_of(kSpace);
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// The file's first kMaxBytes, "" when it cannot be read.
std::string contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "";
    // The buffer starts at the full limit and is cut to what was read, so a 10-byte file yields 10
    // bytes and a larger one only its first kMaxBytes.
    std::string text(KeptChoices::kMaxBytes, '\0');
    in.read(&text[0], std::streamsize(text.size()));
    text.resize(std::size_t(in.gcount()));
    return text;
}

// The text into a new file at `temporary` (one left by an earlier game of
// the same process number goes first), then renamed to `path`; nothing is
// left at `temporary` afterwards. "" or the reason.
std::string replaceWhole(const std::string& path, const std::string& temporary,
                         const std::string& text)
{
    std::string why;
    NewFile::Outcome outcome = NewFile::write(temporary, text, why);
    // A leftover temporary file is removed and the write tried once more; if the removal fails,
    // the name stays taken.
    if (outcome == NewFile::Outcome::NameTaken && ::unlink(temporary.c_str()) == 0)
        outcome = NewFile::write(temporary, text, why);
    if (outcome == NewFile::Outcome::NameTaken)
        return "a file of that name is in the way";
    if (outcome == NewFile::Outcome::Failed)
        return why;
    // The rename happens only after the temporary file is complete; errno is saved before unlink
    // can change it.
    if (::rename(temporary.c_str(), path.c_str()) != 0)
    {
        const int error = errno;
        ::unlink(temporary.c_str());
        return error == EISDIR ? "a folder is in its place" : std::strerror(error);
    }
    return "";
}

void tellNotKept(const std::string& path, const std::string& why)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    const std::string line = "Start screens: \"" + (error ? path : absolute.string()) +
                             "\" cannot be written (" + why +
                             "); the choices made are not kept for the next game.";
    std::cerr << line << std::endl;
    if (Ogre::LogManager* log = Ogre::LogManager::getSingletonPtr())
        log->logMessage(line, Ogre::LML_CRITICAL);
}
} // namespace

KeptChoices KeptChoices::read(const std::string& path)
{
    KeptChoices kept;
    std::istringstream lines(contents(path));
    for (std::string line; std::getline(lines, line);)
    {
        // Only the first '=' splits the line, so "a=b=c" gives key "a" and value "b=c".
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = trimmed(line.substr(0, equals));
        // Lines whose key is empty or starts with '#' are dropped; set keeps the first position of
        // a repeated key but takes its last value.
        if (!key.empty() && key[0] != '#')
            kept.set(key, trimmed(line.substr(equals + 1)));
    }
    return kept;
}

std::string KeptChoices::value(const std::string& key) const
{
    for (const auto& kv : mValues)
        if (kv.first == key)
            return kv.second;
    // A missing key and a key with an empty value both give "".
    return "";
}

void KeptChoices::set(const std::string& key, const std::string& value)
{
    for (auto& kv : mValues)
        if (kv.first == key)
        {
            kv.second = value;
            return;
        }
    mValues.emplace_back(key, value);
}

std::string KeptChoices::text() const
{
    std::string text;
    for (const auto& kv : mValues)
        text += kv.first + "=" + kv.second + "\n";
    return text;
}

bool KeptChoices::write(const std::string& path) const
{
    const std::string text = this->text();
    std::error_code error;
    // The error_code form keeps this check from throwing; a missing file or a folder at the path
    // falls through to the write.
    if (std::filesystem::is_regular_file(path, error) && contents(path) == text)
        return true;
    try
    {
        // For example "start.cfg.tmp-4321", so two processes do not share a temporary file.
        const std::string temporary = path + ".tmp-" + std::to_string(::getpid());
        const std::string why = replaceWhole(path, temporary, text);
        if (why.empty())
            return true;
        tellNotKept(path, why);
    }
    catch (const std::exception& e)
    {
        tellNotKept(path, e.what());
    }
    return false;
}
