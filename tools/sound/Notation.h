#pragma once

// The little text notation our tune tables are written in.
//
// A line is a run of tokens separated by spaces; "|" marks a bar line and is
// checked: every bar must fill the meter (the first may be a pick-up and the
// last its complement).
//
//   note   <name><octave>/<length>   e.g. "F#4/q."  (C4 = middle C, key 60)
//          <key>/<length>            e.g. "36/q"    (raw key, for drums)
//   rest   r/<length>
//   chord  <root><kind>/<length>     e.g. "Bb/h", "Cm/q", "F7/q", "Bdim/q"
//
//   lengths: w h q e s (whole .. sixteenth), "3" after the letter makes it a
//   triplet ("e3"), a trailing "." adds half the length.

#include <cstdint>
#include <string>
#include <vector>

struct Meter
{
    int beatsPerBar;
    int beatUnit;
    std::uint32_t pickupTicks;

    std::uint32_t barTicks() const;
};

struct TimedItem
{
    std::uint32_t start;
    std::uint32_t length;
    std::vector<int> keys; // empty for a rest; chords give pitch classes, root first
};

// Both throw std::invalid_argument naming the bad token or bar.
std::vector<TimedItem> parseNotes(const std::string& text, const Meter& meter);
std::vector<TimedItem> parseChords(const std::string& text, const Meter& meter);

// Lengths in ticks of the token "q.", "e3" and so on.
std::uint32_t parseLength(const std::string& text);
// Key of "C4", "F#4", "Bb3"; -1 when the text is no note name.
int parseKey(const std::string& text);
