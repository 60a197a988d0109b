#pragma once

// The result of every call into the sound system. Anything but Ok means
// the call did nothing; SoundSystem::errorString gives the text to show.
enum class SoundResult
{
    Ok = 0,
    InvalidParam,        // a null out-pointer, a bad channel count
    InvalidHandle,       // no sound, or one already released or handed over
    NotInitialised,      // the system has not been initialised (or is closed)
    AlreadyInitialised,  // init twice, or a second system while one is open
    Output,              // no sound output could be opened at all
    FileNotFound,        // the file does not exist
    FileBad,             // the file exists but cannot be read
    Format,              // the data is not in a format we can decode
    NoSoundFont,         // a MIDI file but no General MIDI soundfont to play it
    ChannelAlloc,        // every channel is busy
    Memory,              // out of memory
    Internal             // the mixer refused for a reason of its own
};
