/*
 * Edits the engine's configuration text line by line. Helpers pick out keys, section headings and
 * the render system that the file names. withWindow rewrites or inserts the "Full Screen" and
 * "Video Mode" lines in that system's section, and keptVideoMode reads the video mode back. keep
 * reads the file, runs withWindow, and writes only when the text changed, through a temporary file
 * renamed over the old one. Write failures are reported on stderr, and also in the engine log when
 * a log manager exists.
 */
#include "platform/WindowSettings.h"

#include <OgreLogManager.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

namespace
{
const char* const kRenderSystemKey = "Render System";
const char* const kFullScreenKey = "Full Screen";
const char* const kVideoModeKey = "Video Mode";

std::string trimmed(const std::string& text)
{
    // Carriage returns are trimmed too, so files with CRLF line ends give the same keys and
    // values.
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The key of a "key=value" line; "" for any other line.
std::string keyOf(const std::string& line)
{
    const std::size_t equals = line.find('=');
    return equals == std::string::npos ? "" : trimmed(line.substr(0, equals));
}

// The name of a "[section]" line; "" for any other line.
std::string sectionOf(const std::string& line)
{
    const std::string t = trimmed(line);
    // A heading needs at least one character between the brackets: "[]" is not a section, "[GL]"
    // names "GL".
    return t.size() > 2 && t.front() == '[' && t.back() == ']' ? t.substr(1, t.size() - 2) : "";
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops each newline. withWindow then ends every line with "\n", so a file whose last
    // line has no newline comes back changed.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string renderSystemOf(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        if (keyOf(line) == kRenderSystemKey)
            return trimmed(line.substr(line.find('=') + 1));
    return "";
}

bool readWhole(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream data;
    data << in.rdbuf();
    text = data.str();
    return true;
}

void tellNotKept(const std::string& path, const std::string& why)
{
    const std::string line = "Window: \"" + path + "\" cannot be written (" + why +
                             "); the window's size and full-screen choice are not kept.";
    std::cerr << line << std::endl;
    if (Ogre::LogManager* log = Ogre::LogManager::getSingletonPtr())
        log->logMessage(line, Ogre::LML_CRITICAL);
}

// Writes a file beside the old one and puts it in its place: the old file
// stays whole when the disk is full.
std::string replaceWhole(const std::string& path, const std::string& text)
{
    // The process id in the name gives two running processes different temporary files.
    const std::string temporary = path + ".tmp-" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        // The flush comes before the check, so a full disk shows up as a failed stream here and
        // the half-written temporary is removed.
        if (!out)
        {
            std::remove(temporary.c_str());
            return "the file cannot be written";
        }
    }
    // The old file is replaced only if the rename succeeds. Otherwise the temporary is removed and
    // the old file is left as it was.
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        std::remove(temporary.c_str());
        return "the file cannot be replaced";
    }
    return "";
}
} // namespace

std::string WindowSettings::withWindow(const std::string& text, bool fullScreen, int width,
                                       int height)
{
    std::vector<std::string> lines = linesOf(text);
    const std::string section = renderSystemOf(lines);
    // With no render system named, the text comes back unchanged. keep then sees no difference and
    // returns true without writing.
    if (section.empty())
        return text;
    const std::string settings[][2] = {
        {kFullScreenKey, fullScreen ? "Yes" : "No"},
        {kVideoModeKey, std::to_string(width) + " x " + std::to_string(height)}};

    // The section's lines: from its heading to the next heading.
    std::size_t begin = lines.size(), end = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const std::string name = sectionOf(lines[i]);
        // begin is set once, at the line after the first matching heading. end stops at the next
        // heading of any name, or stays at the end of the file.
        if (begin == lines.size() && name == section)
            begin = i + 1;
        else if (begin != lines.size() && !name.empty())
        {
            end = i;
            break;
        }
    }
    if (begin == lines.size())
    {
        // When the section is missing, a blank line and its heading are appended, and both
        // settings go after them.
        lines.push_back("");
        lines.push_back("[" + section + "]");
        begin = end = lines.size();
    }
    for (const auto& setting : settings)
    {
        bool found = false;
        // Every matching key in the section is rewritten, so duplicate lines all take the new
        // value.
        for (std::size_t i = begin; i < end; ++i)
            if (keyOf(lines[i]) == setting[0])
            {
                lines[i] = setting[0] + "=" + setting[1];
                found = true;
            }
        if (!found)
        {
            // After the section's last setting, before the blank lines.
            std::size_t at = end;
            // For the lines "[GL]", "A=1", "", "[D3D]", end points at "[D3D]". The scan steps back
            // over the blank line, so the setting goes right after "A=1". Raising end keeps it on
            // the next heading for the second setting.
            while (at > begin && trimmed(lines[at - 1]).empty())
                --at;
            lines.insert(lines.begin() + std::ptrdiff_t(at), setting[0] + "=" + setting[1]);
            ++end;
        }
    }
    std::string result;
    for (const std::string& line : lines)
        result += line + "\n";
    return result;
}

std::string WindowSettings::keptVideoMode(const std::string& path)
{
    std::string text;
    if (!readWhole(path, text))
        return "";
    const std::vector<std::string> lines = linesOf(text);
    const std::string section = renderSystemOf(lines);
    std::string current;
    for (const std::string& line : lines)
    {
        const std::string name = sectionOf(line);
        // The section in force is tracked, so a "Video Mode" line under another render system's
        // heading is passed over.
        if (!name.empty())
            current = name;
        else if (current == section && keyOf(line) == kVideoModeKey)
            return trimmed(line.substr(line.find('=') + 1));
    }
    return "";
}

bool WindowSettings::keep(const std::string& path, bool fullScreen, int width, int height)
{
    std::string text;
    if (!readWhole(path, text))
        return false;
    const std::string wanted = withWindow(text, fullScreen, width, height);
    // When nothing would change, the file is not touched.
    if (wanted == text)
        return true;
    const std::string why = replaceWhole(path, wanted);
    if (why.empty())
        return true;
    // A write failure is reported but not thrown, so the caller goes on with the window as it is.
    tellNotKept(path, why);
    return false;
}
