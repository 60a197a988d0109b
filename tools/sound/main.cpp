// flickpit_midi_maker: writes one of our tunes as a Standard MIDI File.
//
//   flickpit_midi_maker <tune> <out.mid>     tune: ita, eng or champions
//   flickpit_midi_maker --list

#include "Tunes.h"

#include <iostream>
#include <stdexcept>

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--list")
    {
        for (const Tune& t : allTunes())
            std::cout << t.id << "\t" << t.title << "\n";
        return 0;
    }
    if (argc != 3)
    {
        std::cerr << "usage: " << argv[0] << " <tune> <out.mid> | --list\n";
        return 2;
    }
    const Tune* tune = findTune(argv[1]);
    if (!tune)
    {
        std::cerr << "no tune called \"" << argv[1] << "\" (try --list)\n";
        return 2;
    }
    try
    {
        if (!render(*tune).save(argv[2]))
        {
            std::cerr << "cannot write " << argv[2] << "\n";
            return 1;
        }
    }
    catch (const std::invalid_argument& e)
    {
        std::cerr << tune->id << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
