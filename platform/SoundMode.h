#pragma once

// How a sound plays: once, or over and over until it is released.
enum class SoundMode
{
    Default = 0,  // play once
    Loop = 2      // loop from the end back to the start, for ever
};
