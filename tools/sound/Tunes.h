#pragma once

#include "MidiFile.h"
#include "Notation.h"

#include <string>
#include <vector>

struct Voice
{
    enum Kind
    {
        Melody,     // the notes as written
        Chords,     // chord tones voiced upwards from lowKey, held
        Bass,       // chord roots at or above lowKey, struck every pulse
        Percussion, // drum keys on the percussion channel
    };
    Kind kind;
    std::string name;
    int channel;
    int program; // General MIDI program number counted from 0
    int velocity;
    std::string text;
    int lowKey = 0;
    std::uint32_t pulseTicks = 0; // Bass only; 0 holds each root
};

struct Tune
{
    std::string id;
    std::string title;
    Meter meter;
    double quarterNotesPerMinute;
    std::vector<Voice> voices;
};

const std::vector<Tune>& allTunes();
const Tune* findTune(const std::string& id);

// Throws std::invalid_argument if a voice's text does not parse.
MidiFile render(const Tune& tune);
