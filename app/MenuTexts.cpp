#include "app/MenuTexts.h"

namespace
{
struct Texts
{
    const char* italian;
    const char* english;
};

// In the order of MenuTexts::Text.
const Texts kTexts[] = {
    {"Lasciare la partita?", "Leave the match?"},
    {"NO, si continua (n)", "NO, go on (n)"},
    {"Opzioni", "Options"},
    {"Nuova partita", "Rematch"},
    {"SI, esci dal gioco (y)", "YES, quit the game (y)"},
    {"y si, n no, frecce e INVIO, ESC esce", "y yes, n no, arrows and RETURN, ESC quits"},
    {"Ricominciare da 0 : 0?", "Start a new match at 0 : 0?"},
    {"SI (y)", "YES (y)"},
    {"NO (n)", "NO (n)"},
    {"y si, n no, ESC esce", "y yes, n no, ESC quits"},
    {"OPZIONI", "OPTIONS"},
    {"Velocita' di mira", "Aim speed"},
    {"Mouse a destra", "Mouse to the right"},
    {"Musica", "Music"},
    {"Effetti", "Effects"},
    {"Schermo intero", "Fullscreen"},
    {"Durata partita", "Match length"},
    {"Indietro", "Back"},
    {"Su/Giu' scelgono, Sinistra/Destra cambiano, INVIO torna",
     "Up/Down choose, Left/Right change, RETURN goes back"},
    {"normale", "normal"},
    {"veloce", "fast"},
    {"molto veloce", "very fast"},
    {"gira a sinistra", "turns left"},
    {"gira a destra", "turns right"},
    {"si", "on"},
    {"no", "off"},
    {"O: opzioni", "O: options"},
    {"INVIO: nuova partita   ESC: esci", "RETURN: new match   ESC: quit"},
};
static_assert(sizeof(kTexts) / sizeof(kTexts[0]) == MenuTexts::kCount, "one row for every text");
} // namespace

std::string MenuTexts::of(Text text, const std::string& language)
{
    const Texts& row = kTexts[text];
    return language == "ENG" ? row.english : row.italian;
}

std::string MenuTexts::matchLength(int goals, const std::string& language)
{
    const std::string n = std::to_string(goals);
    return language == "ENG" ? "first to " + n : n + " gol per vincere";
}
