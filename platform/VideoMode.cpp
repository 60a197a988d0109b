/*
 * Parses the text of the "Video Mode" option into a width and a height. It reads a width, optional
 * blanks, an 'x' or 'X', a height, then accepts only blanks or a part starting with '@'. Each size
 * comes from a helper that advances a shared position and rejects any value outside 1..MAX_SIZE.
 * Every rejection throws the engine's invalid-parameters exception, quoting the whole value and
 * the cause.
 */
#include "platform/VideoMode.h"

#include <OgreException.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace
{
// Every rejection goes through here, so the message always quotes the full option text. Being
// noreturn lets callers go on as if the value were good.
[[noreturn]] void unusable(const std::string& value, const std::string& why)
{
    OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS,
                "ogre.cfg: \"Video Mode=" + value + "\" is not a usable window size: " + why,
                "VideoMode::parse");
}

// One size at pos: optional blanks, then digits (a sign is kept so that the
// message can show it); checked against 1..MAX_SIZE.
int size(const std::string& value, std::size_t& pos, const char* what)
{
    while (pos < value.size() && std::isspace(static_cast<unsigned char>(value[pos])))
        ++pos;
    std::size_t end = pos;
    if (end < value.size() && (value[end] == '-' || value[end] == '+'))
        ++end;
    while (end < value.size() && std::isdigit(static_cast<unsigned char>(value[end])))
        ++end;
    const std::string text = value.substr(pos, end - pos);
    // An empty text or a lone sign fails here, so " - x 768" says the width is not a number. "-5"
    // passes this test and fails the range test below.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.back())))
        unusable(value, std::string("the ") + what + " is not a number");
    // strtoll reports overflow only through errno, so errno is cleared first. A run such as twenty
    // nines gives ERANGE and is rejected like any other out-of-range size.
    errno = 0;
    const long long n = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || n < 1 || n > VideoMode::MAX_SIZE)
        unusable(value, std::string("the ") + what + " " + text +
                            " is not a whole number from 1 to " +
                            std::to_string(VideoMode::MAX_SIZE));
    // The position moves past the digits only on success, so the caller goes on right after the
    // number.
    pos = end;
    return int(n);
}
} // namespace

VideoMode VideoMode::parse(const std::string& value)
{
    VideoMode mode;
    std::size_t pos = 0;
    mode.width = size(value, pos, "width");
    while (pos < value.size() && std::isspace(static_cast<unsigned char>(value[pos])))
        ++pos;
    if (pos >= value.size() || (value[pos] != 'x' && value[pos] != 'X'))
        unusable(value, "it is not of the form \"<width> x <height>\"");
    ++pos;
    mode.height = size(value, pos, "height");
    // What may follow is the colour depth: "@ 32-bit colour".
    while (pos < value.size() && std::isspace(static_cast<unsigned char>(value[pos])))
        ++pos;
    // "1024 x 768 @ 32-bit colour" stops at '@' and nothing after it is checked. Trailing blanks
    // pass, while "1024 x 768x" or "1024 x 768 60" are rejected.
    if (pos < value.size() && value[pos] != '@')
        unusable(value, "it is not of the form \"<width> x <height>\"");
    return mode;
}
