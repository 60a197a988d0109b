#pragma once

#include <string>

// The window size of the engine's "Video Mode" option ("1024 x 768", or
// "1024 x 768 @ 32-bit colour"), checked before SDL and the engine are given
// it: both sizes must be whole numbers from 1 to MAX_SIZE.
class VideoMode
{
public:
    // The largest width or height SDL opens a window with.
    static constexpr int MAX_SIZE = 16384;

    // Reads the option's value; throws the engine's exception naming
    // "ogre.cfg", the option and the value that is wrong when the text is not
    // a usable size.
    static VideoMode parse(const std::string& value);

    int width = 1024;
    int height = 768;
};
