/*
 * Turns a team name, a side's seat or a count into the text the referee box or the score board
 * shows, in English or Italian. Each function asks english() once and picks between two fixed
 * phrasings, gluing team names in with string concatenation. Line breaks inside the strings lay
 * out the box's lines. The seat words come from a small table with one column per language, so
 * adding a language means a new column and a new index there.
 */
#include "rules/RuleMessages.h"

namespace
{
// Only the exact code "ENG" counts as English: "eng", "EN" or an empty string all give Italian.
bool english(const std::string& language)
{
    return language == "ENG";
}
} // namespace

// Five identical lines, each ending in a newline, so the cry fills the box the same way whatever
// the language.
const std::string RuleMessages::kGoalText = "GOALLLLLLLLLLLL\n"
                                            "GOALLLLLLLLLLLL\n"
                                            "GOALLLLLLLLLLLL\n"
                                            "GOALLLLLLLLLLLL\n"
                                            "GOALLLLLLLLLLLL\n";

std::string RuleMessages::kickOffText(const std::string& team, const std::string& language)
{
    if (english(language))
        return "KICK OFF!\nCurrent turn is for\n" + team + " team";
    return "CALCIO D'INIZIO!\nTurno d'attacco per la\nsquadra " + team;
}

std::string RuleMessages::foulText(const std::string& team, const std::string& language)
{
    if (english(language))
        return "FOUL!\nTurn switch to " + team + " team";
    return "FALLO!\nIl turno passa a\n" + team;
}

std::string RuleMessages::foulContactText(const std::string& team, const std::string& language)
{
    if (english(language))
        return "FOUL!\nYou touched an enemy\nplayer. Turn switch to " + team + " team";
    return "FALLO!\nHai toccato un avversario.\nIl turno passa a " + team;
}

std::string RuleMessages::outsideText(const std::string& team, const std::string& language)
{
    if (english(language))
        return "OUTSIDE!\nTurn switch to\n" + team + " team";
    return "RIMESSA LATERALE\nIl turno passa a\n" + team;
}

std::string RuleMessages::goalKickText(const std::string& team, const std::string& language)
{
    if (english(language))
        return "GOAL-KICK!\nTurn switch to " + team + " team";
    return "PALLA A FONDO CAMPO!\nIl turno passa a\n" + team;
}

std::string RuleMessages::cornerText(const std::string& team, const std::string& language)
{
    if (english(language))
        return "CORNER!\nTurn switch to " + team + " team";
    return "CALCIO D'ANGOLO!\nIl turno passa a\n" + team;
}

std::string RuleMessages::turnSwitchText(const std::string& team, const std::string& language)
{
    if (english(language))
        return "TURN SWITCH!\nCurrent turn is for\n" + team + " team";
    return "CAMBIO TURNO!\n" + team + " in attacco";
}

// A blank line ("\n\n") separates whose turn it is from the question put to the defending side.
std::string RuleMessages::defenceQuestionText(const std::string& attacking,
                                              const std::string& defending,
                                              const std::string& language)
{
    if (english(language))
        return "Current turn is for\n" + attacking + " team\n\nDoes " + defending +
               " want to move\na player in defensive position?";
    return "Il turno e' della \nsquadra " + attacking + "\n\n" + defending +
           " vuoi posizionare\nun giocatore in difesa?";
}

std::string RuleMessages::attackTurnText(const std::string& team, const std::string& language)
{
    if (english(language))
        return "Current turn is for\n" + team + " team";
    return "Turno d'attacco per\nla squadra " + team;
}

std::string RuleMessages::keeperQuestionText(const std::string& language)
{
    if (english(language))
        return "Click YES button for use\ngoalkeeper to hit the ball\n\nClick NO button for "
               "move\nporter player";
    return "Selezionare SI per colpire\nla palla con il portiere\n\nSelezionare NO per "
           "muovere\nil portiere";
}

std::string RuleMessages::keeperIllegalText(const std::string& language)
{
    if (english(language))
        return "GOALKEEPER\n ILLEGAL POSITION";
    return "POSIZIONE ILLEGALE\n DEL PORTIERE";
}

// Built on keeperIllegalText so the heading matches the plain illegal-position message, then a
// blank line and the instruction.
std::string RuleMessages::keeperTouchingText(const std::string& language)
{
    if (english(language))
        return keeperIllegalText(language) + "\n\nIt touches another player:\nslide it away, then click";
    return keeperIllegalText(language) + "\n\nTocca un altro giocatore:\nspostalo, poi clicca";
}

std::string RuleMessages::keeperPlacementText(const std::string& language)
{
    if (english(language))
        return "Slide the goalkeeper\nwith the mouse,\nclick to put it down";
    return "Sposta il portiere\ncon il mouse,\nclicca per posizionarlo";
}

std::string RuleMessages::chooseDefenderText(const std::string& team, const std::string& language)
{
    if (english(language))
        return team + " select a player to\nmove in defense position";
    return team + " seleziona un\ngiocatore da posizionare\nin difesa";
}

// Every reason except NoTouch names the team; NoTouch ignores the team argument.
std::string RuleMessages::reasonText(Reason reason, const std::string& team,
                                     const std::string& language)
{
    const bool en = english(language);
    switch (reason)
    {
    case Reason::NoTouch:
        return en ? "No figure touched the ball" : "Nessuna pedina ha toccato la palla";
    case Reason::OpponentsLast:
        return en ? team + " touched the ball last" : team + " ha toccato la palla per ultima";
    case Reason::ThirdShot:
        return en ? "Third shot in a row for " + team : "Terzo tiro di fila per " + team;
    case Reason::OutOff:
        return en ? "The ball went out off " + team : "Palla uscita su tocco di " + team;
    case Reason::FoulBy:
        return en ? "Foul by " + team + " on an opponent" : "Fallo di " + team + " su un avversario";
    case Reason::DefenceFoulBy:
        return en ? team + " touched a player in defence"
                  : team + " ha toccato una pedina in difesa";
    case Reason::GoalConceded:
        return en ? team + " conceded the goal and kicks off"
                  : team + " ha subito gol: calcio d'inizio";
    case Reason::GoalKickOff:
        return en ? "After the goal " + team + " kicks off"
                  : "Dopo il gol batte " + team;
    // None breaks out to the final return, so a decision without a reason gets an empty line under
    // it.
    case Reason::None:
        break;
    }
    return "";
}

// For example, scorers "Red", ownGoalBy "Blue" and "ENG" give "Goal for Red: own goal by Blue";
// with ownGoalBy empty the result stops at "Goal for Red".
std::string RuleMessages::goalReasonText(const std::string& scorers, const std::string& ownGoalBy,
                                         const std::string& language)
{
    const bool en = english(language);
    // The parenthesised conditional yields a C string, and adding the std::string scorers makes
    // the whole a std::string.
    const std::string goal = (en ? "Goal for " : "Gol per ") + scorers;
    if (ownGoalBy.empty())
        return goal;
    return goal + (en ? ": own goal by " : ": autogol di ") + ownGoalBy;
}

namespace
{
// The words for who plays a side: English, then Italian.
struct SeatWords
{
    Seats::Who who;
    const char* name[2];
    const char* turn[2];
    // Empty for the player at this machine: no "deciding" line is shown under a question that side
    // answers itself.
    const char* deciding[2];
};

const SeatWords kSeatWords[] = {
    {Seats::Who::kYou, {"You", "Tu"}, {"Your turn", "Tocca a te"}, {"", ""}},
    {Seats::Who::kComputer,
     {"Computer", "Computer"},
     {"Computer's turn", "Tocca al computer"},
     {"The computer is deciding...", "Il computer sta decidendo..."}},
    {Seats::Who::kFriend,
     {"Your friend", "Il tuo amico"},
     {"Your friend's turn", "Tocca al tuo amico"},
     {"Your friend is deciding...", "Il tuo amico sta decidendo..."}},
};

// Linear search over the three entries; a Who not in the table falls back to the first entry, the
// words for the player here.
const SeatWords& seatWords(Seats::Who who)
{
    for (const SeatWords& words : kSeatWords)
        if (words.who == who)
            return words;
    return kSeatWords[0];
}

// Maps the language code to the column of SeatWords, with the same "ENG"-only rule as english().
int languageIndex(const std::string& language)
{
    return english(language) ? 0 : 1;
}
} // namespace

std::string RuleMessages::seatNameText(Seats::Who who, const std::string& language)
{
    // The selected C string is copied into the returned std::string.
    return seatWords(who).name[languageIndex(language)];
}

std::string RuleMessages::turnOfText(Seats::Who who, const std::string& language)
{
    return seatWords(who).turn[languageIndex(language)];
}

std::string RuleMessages::decidingText(Seats::Who who, const std::string& language)
{
    return seatWords(who).deciding[languageIndex(language)];
}

std::string RuleMessages::turnLabelText(const std::string& team, const std::string& language)
{
    return (english(language) ? "Turn: " : "Turno: ") + team;
}

// For example, 2 shots with "ITA" gives "Tiri rimasti: 2"; the number is not checked, so zero or a
// negative count prints as it is.
std::string RuleMessages::shotsLeftText(int shots, const std::string& language)
{
    return (english(language) ? "Shots left: " : "Tiri rimasti: ") + std::to_string(shots);
}

std::string RuleMessages::defensiveMoveLabelText(const std::string& language)
{
    return english(language) ? "Defensive move" : "Mossa difensiva";
}
