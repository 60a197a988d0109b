/*
 * Turns the tune notation into timed items with absolute start ticks. parseTimed does the shared
 * work: it splits tokens, reads each length with parseLength, asks a reader for the keys,
 * accumulates start times and checks each bar against the Meter. parseNotes supplies a reader for
 * note names or raw keys, and parseChords supplies chordPitchClasses. Both readers rest on
 * readPitchClass for the letter and accidental.
 */
#include "Notation.h"

#include "MidiFile.h"

#include <functional>
#include <sstream>
#include <stdexcept>

namespace
{
// Semitones above C for the natural letters; lowercase or any other character gives -1.
int pitchClassOfLetter(char letter)
{
    switch (letter)
    {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
    }
}

// Reads letter and accidental from the front of text; returns the pitch class
// and how many characters it used, or -1.
int readPitchClass(const std::string& text, std::size_t& used)
{
    if (text.empty())
        return -1;
    int pc = pitchClassOfLetter(text[0]);
    if (pc < 0)
        return -1;
    used = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b'))
    {
        pc += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    // One accidental shifts the pitch by a semitone and wraps into 0..11, so Cb gives 11 and B#
    // gives 0.
    return (pc + 12) % 12;
}

// The text after the root picks the interval set, so F7 gives root 5 and steps 0, 4, 7, 10, hence
// 5, 9, 0, 3. An unknown kind returns empty, which parseTimed reports as an error.
std::vector<int> chordPitchClasses(const std::string& text)
{
    std::size_t used = 0;
    const int root = readPitchClass(text, used);
    if (root < 0)
        return {};
    const std::string kind = text.substr(used);
    std::vector<int> steps;
    if (kind.empty())
        steps = {0, 4, 7};
    else if (kind == "m")
        steps = {0, 3, 7};
    else if (kind == "7")
        steps = {0, 4, 7, 10};
    else if (kind == "m7")
        steps = {0, 3, 7, 10};
    else if (kind == "dim")
        steps = {0, 3, 6};
    else if (kind == "sus4")
        steps = {0, 5, 7};
    else
        return {};
    std::vector<int> pcs;
    for (int s : steps)
        pcs.push_back((root + s) % 12);
    return pcs;
}

using ItemReader = std::function<std::vector<int>(const std::string&)>;

std::vector<TimedItem> parseTimed(const std::string& text, const Meter& meter,
                                  const ItemReader& readItem)
{
    std::vector<TimedItem> items;
    // Holds the sum of lengths per bar. A bar line opens a new sum, and a trailing bar line leaves
    // an empty one that is dropped below.
    std::vector<std::uint32_t> barLengths{0};
    std::uint32_t now = 0;
    std::istringstream in(text);
    std::string token;
    while (in >> token)
    {
        if (token == "|")
        {
            barLengths.push_back(0);
            continue;
        }
        const std::size_t slash = token.find('/');
        if (slash == std::string::npos)
            throw std::invalid_argument("no length in \"" + token + "\"");
        const std::string what = token.substr(0, slash);
        const std::uint32_t length = parseLength(token.substr(slash + 1));
        std::vector<int> keys;
        if (what != "r")
        {
            keys = readItem(what);
            if (keys.empty())
                throw std::invalid_argument("cannot read \"" + token + "\"");
        }
        items.push_back({now, length, keys});
        now += length;
        barLengths.back() += length;
    }
    if (barLengths.back() == 0)
        barLengths.pop_back();

    const std::uint32_t full = meter.barTicks();
    for (std::size_t i = 0; i < barLengths.size(); ++i)
    {
        std::uint32_t expected = full;
        // With a pick-up, the first bar must equal it, and the last may be either full or its
        // complement: in 4/4 with a 480-tick pick-up, the last bar may last 1920 or 1440 ticks.
        if (meter.pickupTicks > 0 && i == 0)
            expected = meter.pickupTicks;
        else if (meter.pickupTicks > 0 && i + 1 == barLengths.size() &&
                 barLengths[i] == full - meter.pickupTicks)
            expected = full - meter.pickupTicks;
        if (barLengths[i] != expected)
            throw std::invalid_argument("bar " + std::to_string(i + 1) + " lasts " +
                                        std::to_string(barLengths[i]) + " ticks, not " +
                                        std::to_string(expected));
    }
    return items;
}
} // namespace

std::uint32_t Meter::barTicks() const
{
    // Bar length in ticks, counting a whole note as 4 quarters: 6/8 gives 6 * 1920 / 8 = 1440.
    return static_cast<std::uint32_t>(beatsPerBar * MidiFile::TicksPerQuarter * 4 / beatUnit);
}

std::uint32_t parseLength(const std::string& text)
{
    if (text.empty())
        throw std::invalid_argument("empty length");
    const std::uint32_t q = MidiFile::TicksPerQuarter;
    std::uint32_t ticks = 0;
    switch (text[0])
    {
    case 'w': ticks = 4 * q; break;
    case 'h': ticks = 2 * q; break;
    case 'q': ticks = q; break;
    case 'e': ticks = q / 2; break;
    case 's': ticks = q / 4; break;
    default: throw std::invalid_argument("unknown length \"" + text + "\"");
    }
    // The triplet mark must come before the dot: e3 gives 160 ticks, q. gives 720 and e3. gives
    // 240; anything left over throws.
    std::size_t i = 1;
    if (i < text.size() && text[i] == '3')
    {
        ticks = ticks * 2 / 3;
        ++i;
    }
    if (i < text.size() && text[i] == '.')
    {
        ticks += ticks / 2;
        ++i;
    }
    if (i != text.size())
        throw std::invalid_argument("unknown length \"" + text + "\"");
    return ticks;
}

int parseKey(const std::string& text)
{
    std::size_t used = 0;
    const int pc = readPitchClass(text, used);
    if (pc < 0 || used >= text.size())
        return -1;
    const std::string octaveText = text.substr(used);
    // Only digits and minus signs may follow the pitch, so the octave can be negative.
    if (octaveText.find_first_not_of("-0123456789") != std::string::npos)
        return -1;
    // Naming follows the letter: Cb4 is B3 and B#3 is C4.
    int octave = std::stoi(octaveText);
    // Cb4 reads pitch class 11, so without this decrement it would give 12 * 5 + 11 = 71 instead
    // of 59.
    if (text[0] == 'C' && used == 2 && text[1] == 'b')
        --octave;
    if (text[0] == 'B' && used == 2 && text[1] == '#')
        ++octave;
    // Octave -1 starts at key 0, so C4 gives 60 and A4 gives 69; keys outside 0..127 give -1.
    const int key = 12 * (octave + 1) + pc;
    return key >= 0 && key <= 127 ? key : -1;
}

std::vector<TimedItem> parseNotes(const std::string& text, const Meter& meter)
{
    return parseTimed(text, meter, [](const std::string& what) -> std::vector<int> {
        // An all-digit item is taken as a raw key number rather than a name.
        if (!what.empty() && what.find_first_not_of("0123456789") == std::string::npos)
        {
            const int key = std::stoi(what);
            return key <= 127 ? std::vector<int>{key} : std::vector<int>{};
        }
        const int key = parseKey(what);
        return key >= 0 ? std::vector<int>{key} : std::vector<int>{};
    });
}

std::vector<TimedItem> parseChords(const std::string& text, const Meter& meter)
{
    return parseTimed(text, meter, chordPitchClasses);
}
