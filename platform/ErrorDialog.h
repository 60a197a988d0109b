#pragma once

#include <string>

// The dialog that ends the game after an error it cannot recover from:
// the full description of the error in a box, and on stderr.
class ErrorDialog
{
public:
    static constexpr const char* CAPTION = "FlickpitArena error";

    // False when no box could open (stderr has the message all the same).
    bool display(const std::string& message);
};
