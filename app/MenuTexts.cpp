/*
 * Builds the menu, option and key-line texts in Italian or English, with "ENG" giving English and
 * any other code giving Italian. Fixed texts are rows of a table read by the Text value. The few
 * texts that carry numbers or the chosen players are put together from fragments plus that same
 * table. matchAboutToStart and finalScore reuse the per-row language choice, so a table row and
 * its built text always come in the same language.
 */
#include "app/MenuTexts.h"

namespace
{
// One row of the table: the same text in both languages.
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
    {"Guida al tiro", "Shot guide"},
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
    {"Completa", "Full"},
    {"Guida", "Guide"},
    {"Spenta", "Off"},
    {"O: opzioni", "O: options"},
    {"Consiglio: guida al tiro su Completa nelle opzioni (O)",
     "Tip: set the shot guide to Full in the options (O)"},
    {"INVIO: nuova partita   ESC: schermate iniziali", "RETURN: rematch   ESC: start screens"},
    {"Torna alle schermate iniziali", "Back to the start screens"},
    {"Tornare alle schermate iniziali?", "Back to the start screens?"},
    {"Risultato finale", "Final score"},
};

// Indexed by the integer value of PlayChoice's level, so its rows must follow that enum's order.
const Texts kLevels[] = {{"Facile", "Easy"}, {"Medio", "Medium"}, {"Difficile", "Hard"}};

// Only the exact code "ENG" picks English; "eng", "EN" or an empty code all give Italian.
const char* pick(const Texts& row, const std::string& language)
{
    // Returns a pointer into the static table, so the text outlives the call.
    return language == "ENG" ? row.english : row.italian;
}

// "first to 3 goals wins", "vince chi fa per primo 3 gol".
std::string whoWins(int goals, const std::string& language)
{
    // English switches between "goal" and "goals" by count, while Italian "gol" does not change: 1
    // gives "the first to score 1 goal wins", 3 gives "...3 goals wins".
    const std::string n = std::to_string(goals);
    if (language == "ENG")
        return "the first to score " + n + (goals == 1 ? " goal" : " goals") + " wins";
    return "vince chi fa per primo " + n + " gol";
}
// Checks only that the row count equals kCount, not that the rows follow the enum's order, so a
// new Text needs its row at the same position.
static_assert(sizeof(kTexts) / sizeof(kTexts[0]) == MenuTexts::kCount, "one row for every text");
} // namespace

std::string MenuTexts::of(Text text, const std::string& language)
{
    // The row is found by the enum's value alone.
    const Texts& row = kTexts[text];
    return pick(row, language);
}

std::string MenuTexts::matchLength(int goals, const std::string& language)
{
    const std::string n = std::to_string(goals);
    // Each language puts the number on its own side: 3 gives "first to 3" or "3 gol per vincere".
    return language == "ENG" ? "first to " + n : n + " gol per vincere";
}

std::string MenuTexts::matchAboutToStart(const PlayChoice& who, int goals,
                                         const std::string& language)
{
    const bool english = language == "ENG";
    std::string players;
    switch (who.mode)
    {
    case PlayChoice::Mode::kAgainstComputer:
        // For example, side "OpenGL" at the middle level in English, with 3 goals, ends as "You
        // play OpenGL against the computer (Medium): the first to score 3 goals wins".
        players = (english ? "You play " : "Tu con ") + who.playerSide +
                  (english ? " against the computer (" : " contro il computer (") +
                  pick(kLevels[int(who.level)], language) + ")";
        break;
    case PlayChoice::Mode::kNetwork:
        players = english ? "Over the network, against your friend" : "In rete, contro il tuo amico";
        break;
    case PlayChoice::Mode::kTwoPlayers:
        players = english ? "Two players, one mouse" : "Due giocatori, un mouse";
        break;
    }
    return players + ": " + whoWins(goals, language);
}

// The scores keep the board's order, Direct-X first, whatever side the player took; note the two
// spaces after the colon.
std::string MenuTexts::finalScore(int directX, int openGL, const std::string& language)
{
    return of(kFinalScore, language) + ":  Direct-X " + std::to_string(directX) + " : " +
           std::to_string(openGL) + " OpenGL";
}
