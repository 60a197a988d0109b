/*
 * Holds each tune as note and chord text, one text per voice, and renders a chosen tune into a
 * MIDI file. makeTunes builds the list, allTunes keeps it, and findTune looks a tune up by id in
 * it. render gives each voice its own track and parses its text with parseChords for chord and
 * bass voices, or parseNotes otherwise. It then writes each timed item as notes shaped by the
 * voice kind, using placeAbove for keys, articulated for lengths and accented for velocities.
 */
#include "Tunes.h"

#include <algorithm>

namespace
{
// Pickups and bass pulses below are counted in these ticks, so they follow the MIDI file's
// resolution.
constexpr std::uint32_t Q = MidiFile::TicksPerQuarter;

// General MIDI programs (counted from 0) and drum keys we use.
enum Program
{
    Timpani = 47,
    Strings = 48,
    Trumpet = 56,
    Tuba = 58,
    FrenchHorn = 60,
    BrassSection = 61,
};
// Channel 9, counted from 0, is the General MIDI drum channel, where a note's key picks the drum;
// both Champions percussion voices share it.
constexpr int PercussionChannel = 9;

// ---------------------------------------------------------------------------
// Il Canto degli Italiani (Michele Novaro, 1847), in B flat, marziale.
// Verse "Fratelli d'Italia ... Iddio la creò", then the refrain
// "Stringiamci a coorte ... l'Italia chiamò" twice and the closing "Sì!".

const std::string ItalyRefrain = "| Bb4/q Bb4/e. Bb4/s D5/q C5/e C5/e "
                                 "| Eb5/q Eb5/e. Eb5/s G5/q F5/e F5/e "
                                 "| F5/q F5/e. F5/s A5/q G5/e F5/e ";
// Three bars under the three refrain melody bars; the bar after each refrain is written separately
// in ItalyChords as Bb/w.
const std::string ItalyRefrainChords = "| Bb/h. F/q | Eb/h. Bb/q | F/h F/q C7/q ";

// Opens with an eighth-note pickup to match the tune's Q/2 pickup; the last bar is half a beat
// short, so pickup and final bar together make one whole bar.
const std::string ItalyMelody =
    "F4/e "
    "| Bb4/q Bb4/e. Bb4/s C5/q Bb4/e C5/e "
    "| D5/q D5/e. D5/s Eb5/q D5/e Eb5/e "
    "| F5/q F5/e. F5/s G5/q F5/e F5/e "
    "| Bb5/q A5/e. G5/s G5/q F5/e F5/e "
    "| G5/q G5/e. G5/s A5/q G5/e Eb5/e "
    "| F5/q F5/e. F5/s G5/q F5/e D5/e "
    "| Eb5/q Eb5/e. Eb5/s F5/q Eb5/e D5/e "
    "| Eb5/q D5/e. C5/s Bb4/q. F4/e " +
    ItalyRefrain + "| Bb5/q F5/e. D5/s Bb4/q. F4/e " +
    ItalyRefrain + "| Bb5/q F5/e. D5/s Bb4/h "
                   "| Bb5/h r/q.";

// The opening eighth rest lines the chords up with the melody's pickup, and the same short last
// bar closes them.
const std::string ItalyChords =
    "r/e "
    "| Bb/h F/q Bb/q | Bb/h Eb/q Bb/q | Bb/h Eb/q Bb/q | Gm/h C7/q F/q "
    "| Cm/h F/q Cm/q | Bb/h Eb/q Bb/q | Cm/h F/q F7/q | F7/h Bb/h " +
    ItalyRefrainChords + "| Bb/w " + ItalyRefrainChords + "| Bb/w | Bb/h r/q.";

// ---------------------------------------------------------------------------
// God Save the King (traditional), in G, three beats a bar.

const std::string EnglandMelody = "G4/q G4/q A4/q | F#4/q. G4/e A4/q | B4/q B4/q C5/q "
                                  "| B4/q. A4/e G4/q | A4/q G4/q F#4/q | G4/h. "
                                  "| D5/q D5/q D5/q | D5/q. C5/e B4/q | C5/q C5/q C5/q "
                                  "| C5/q. B4/e A4/q | B4/q C5/e B4/e A4/e G4/e "
                                  "| B4/q. C5/e D5/q | E5/e C5/e B4/q A4/q | G4/h.";

// Fourteen bars of three beats, lining up bar for bar with EnglandMelody.
const std::string EnglandChords = "G/q Em/q D/q | D/h. | G/h C/q "
                                  "| G/q D/q G/q | Am/q G/q D/q | G/h. "
                                  "| G/h. | G/q D7/q G/q | C/h Am/q "
                                  "| C/q G/q D/q | G/q C/q D/q "
                                  "| G/q Em/q G/q | C/q G/q D7/q | G/h.";

// ---------------------------------------------------------------------------
// "Champions": our ceremony fanfare in D. Sixteen bars that end on the chord
// they start from, so the theme can run round again.

const std::string ChampionsMelody =
    "D5/q. A4/e D5/q F#5/q | A5/h. F#5/q | G5/q. F#5/e E5/q D5/q | E5/h. r/q "
    "| F#5/q. E5/e D5/q A4/q | B4/q C#5/q D5/q E5/q | F#5/q. G5/e A5/q F#5/q | E5/w "
    "| D5/q. A4/e D5/q F#5/q | A5/h. B5/q | A5/q. G5/e F#5/q E5/q | D5/q F#5/q A5/q D6/q "
    "| B5/q. A5/e G5/q E5/q | F#5/q. D5/e A5/q G5/q | F#5/h E5/h | D5/w";

// Sixteen bars matching the sixteen melody bars; the brass, strings, timpani and tuba all read
// this one text.
const std::string ChampionsChords = "D/w | D/w | G/w | A/w | D/w | G/q A/q Bm/q A/q | D/w | A7/w "
                                    "| D/w | D/h. G/q | D/h. A/q | Bm/h D/h "
                                    "| G/h Em/h | D/h A7/h | D/h A/h | D/w";

// Puts " | " between copies but not at the ends, so the result can be spliced between other bars;
// a count of 0 gives an empty string.
std::string repeatBars(const std::string& bar, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += (i ? " | " : "") + bar;
    return out;
}

// Kick and snare, with a snare run into the next phrase every eight bars.
const std::string ChampionsBeat = repeatBars("36/q 38/q 36/q 38/q", 7) +
                                  " | 36/q 38/e 38/e 38/s 38/s 38/s 38/s 38/e 38/e | " +
                                  repeatBars("36/q 38/q 36/q 38/q", 7) +
                                  " | 36/q 38/e 38/e 38/s 38/s 38/s 38/s 38/e 38/e";
// The four-bar pattern four times gives sixteen bars, with a crash cymbal (key 49) on bars 1, 5, 9
// and 13.
const std::string ChampionsCymbals = repeatBars("49/w | r/w | r/w | r/w", 4);

std::vector<Tune> makeTunes()
{
    std::vector<Tune> tunes;

    // The tuba strikes each chord root every quarter from key 34 up, while strings and horns voice
    // the same chords from keys 53 and 58.
    tunes.push_back({"ita",
                     "Il Canto degli Italiani",
                     {4, 4, Q / 2},
                     104,
                     {
                         {Voice::Melody, "Melody", 0, Trumpet, 112, ItalyMelody},
                         {Voice::Chords, "Strings", 1, Strings, 72, ItalyChords, 53},
                         {Voice::Chords, "Horns", 2, FrenchHorn, 60, ItalyChords, 58},
                         {Voice::Bass, "Bass", 3, Tuba, 96, ItalyChords, 34, Q},
                     }});

    tunes.push_back({"eng",
                     "God Save the King",
                     {3, 4, 0},
                     72,
                     {
                         {Voice::Melody, "Melody", 0, Trumpet, 108, EnglandMelody},
                         {Voice::Chords, "Strings", 1, Strings, 76, EnglandChords, 52},
                         {Voice::Bass, "Bass", 2, Tuba, 92, EnglandChords, 36, Q},
                     }});

    // Two bass voices read the same chords: timpani from key 38 struck every quarter, tuba from
    // key 26 every half note.
    tunes.push_back({"champions",
                     "Champions",
                     {4, 4, 0},
                     112,
                     {
                         {Voice::Melody, "Trumpets", 0, Trumpet, 115, ChampionsMelody},
                         {Voice::Chords, "Brass", 1, BrassSection, 78, ChampionsChords, 57},
                         {Voice::Chords, "Strings", 2, Strings, 70, ChampionsChords, 50},
                         {Voice::Bass, "Timpani", 3, Timpani, 100, ChampionsChords, 38, Q},
                         {Voice::Bass, "Bass", 4, Tuba, 88, ChampionsChords, 26, Q * 2},
                         {Voice::Percussion, "Drums", PercussionChannel, -1, 90, ChampionsBeat},
                         {Voice::Percussion, "Cymbals", PercussionChannel, -1, 80,
                          ChampionsCymbals},
                     }});
    return tunes;
}

// Lowest key of pitch class pc at or above low.
int placeAbove(int pc, int low)
{
    // The +12 keeps C++'s negative remainder in range. Example: pc 10 with low 53 gives (-43 % 12
    // + 12) % 12 = 5, so key 58.
    int key = low + ((pc - low) % 12 + 12) % 12;
    return key;
}

// Slightly detached notes so that repeated keys are heard as strokes.
std::uint32_t articulated(std::uint32_t length)
{
    // Cuts an eighth of the length but never more than Q/8, and keeps at least one tick; the
    // subtraction cannot wrap since the cut is at most length/8.
    return std::max<std::uint32_t>(length - std::min<std::uint32_t>(length / 8, Q / 8), 1);
}

// Beats that open a bar are played a little harder.
int accented(const Meter& meter, std::uint32_t start, int velocity)
{
    // Starts inside the pickup are never downbeats; after it, downbeats fall every whole bar from
    // the pickup's end. With a Q/2 pickup, start Q/2 is the first downbeat.
    const bool downbeat = start >= meter.pickupTicks &&
                          (start - meter.pickupTicks) % meter.barTicks() == 0;
    // 127 is the highest MIDI velocity, so 124 plus 8 becomes 127.
    return std::min(127, velocity + (downbeat ? 8 : 0));
}
} // namespace

const std::vector<Tune>& allTunes()
{
    // Built once on the first call; the pointers findTune returns point into this vector for the
    // rest of the run.
    static const std::vector<Tune> tunes = makeTunes();
    return tunes;
}

const Tune* findTune(const std::string& id)
{
    for (const Tune& t : allTunes())
        if (t.id == id)
            return &t;
    // main reports a null result as an unknown tune.
    return nullptr;
}

MidiFile render(const Tune& tune)
{
    MidiFile midi(tune.meter.beatsPerBar, tune.meter.beatUnit, tune.quarterNotesPerMinute);
    for (const Voice& v : tune.voices)
    {
        // Each voice gets its own track, even when two voices share a channel.
        const int track = midi.addTrack(v.name, v.channel, v.program);
        const bool chordVoice = v.kind == Voice::Chords || v.kind == Voice::Bass;
        const std::vector<TimedItem> items =
            chordVoice ? parseChords(v.text, tune.meter) : parseNotes(v.text, tune.meter);
        for (const TimedItem& item : items)
        {
            // Items with no keys produce no notes.
            if (item.keys.empty())
                continue;
            const int velocity = accented(tune.meter, item.start, v.velocity);
            switch (v.kind)
            {
            case Voice::Melody:
            case Voice::Percussion:
                // Only the first key is played.
                midi.addNote(track, item.start, articulated(item.length), item.keys[0], velocity);
                break;
            case Voice::Chords:
                // Every chord key sounds at once, each at its lowest position at or above lowKey.
                for (int pc : item.keys)
                    midi.addNote(track, item.start, articulated(item.length),
                                 placeAbove(pc, v.lowKey), velocity);
                break;
            case Voice::Bass:
            {
                const int key = placeAbove(item.keys[0], v.lowKey);
                const std::uint32_t pulse = v.pulseTicks ? v.pulseTicks : item.length;
                for (std::uint32_t t = 0; t < item.length; t += pulse)
                {
                    // The last stroke is cut to what remains: an item of 3Q with pulse 2Q gives
                    // strokes of 2Q at 0 and Q at 2Q.
                    const std::uint32_t len = std::min(pulse, item.length - t);
                    // Each stroke is checked for a downbeat by its own start, so a bar-long root
                    // struck every quarter is accented only on its first stroke.
                    midi.addNote(track, item.start + t, articulated(len), key,
                                 accented(tune.meter, item.start + t, velocity));
                }
                break;
            }
            }
        }
    }
    return midi;
}
