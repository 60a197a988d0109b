/*
 * Pins every text the rules show to players, in English and Italian, byte for byte. This covers
 * the table-driven messages, the goal cry, the reasons under a decision, the turn and shot labels,
 * the goal lines with own goals, and the words for each kind of player. Each call passes a
 * language code; only "ENG" selects English, and the first test shows that every other code it
 * tries gives the Italian text.
 */
#include "rules/RuleMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
// Each row describes one message: a label for the trace, a builder that calls the RuleMessages
// method with fixed team names and the given language code, and the exact texts expected back.
struct TextCase
{
    const char* what;
    // The builder is held as a std::function so that methods taking one team name, two, or none
    // all fit the same table and are called the same way.
    std::function<std::string(RuleMessages&, const std::string&)> build;
    const char* english;
    const char* italian;
};

// The team names are fixed inside each builder, so the expected strings contain them. The newlines
// are part of each text and must match exactly.
const TextCase kTexts[] = {
    {"kick-off", [](RuleMessages& m, const std::string& l) { return m.kickOffText("OpenGL", l); },
     "KICK OFF!\nCurrent turn is for\nOpenGL team",
     "CALCIO D'INIZIO!\nTurno d'attacco per la\nsquadra OpenGL"},
    {"foul", [](RuleMessages& m, const std::string& l) { return m.foulText("Direct-X", l); },
     "FOUL!\nTurn switch to Direct-X team", "FALLO!\nIl turno passa a\nDirect-X"},
    {"foul by contact",
     [](RuleMessages& m, const std::string& l) { return m.foulContactText("OpenGL", l); },
     "FOUL!\nYou touched an enemy\nplayer. Turn switch to OpenGL team",
     "FALLO!\nHai toccato un avversario.\nIl turno passa a OpenGL"},
    {"throw-in", [](RuleMessages& m, const std::string& l) { return m.outsideText("Direct-X", l); },
     "OUTSIDE!\nTurn switch to\nDirect-X team", "RIMESSA LATERALE\nIl turno passa a\nDirect-X"},
    {"goal kick", [](RuleMessages& m, const std::string& l) { return m.goalKickText("OpenGL", l); },
     "GOAL-KICK!\nTurn switch to OpenGL team", "PALLA A FONDO CAMPO!\nIl turno passa a\nOpenGL"},
    {"corner", [](RuleMessages& m, const std::string& l) { return m.cornerText("Direct-X", l); },
     "CORNER!\nTurn switch to Direct-X team", "CALCIO D'ANGOLO!\nIl turno passa a\nDirect-X"},
    {"turn switch",
     [](RuleMessages& m, const std::string& l) { return m.turnSwitchText("Direct-X", l); },
     "TURN SWITCH!\nCurrent turn is for\nDirect-X team", "CAMBIO TURNO!\nDirect-X in attacco"},
    {"defence question",
     [](RuleMessages& m, const std::string& l) {
         // This message is the only one in the table that takes two sides: the attacking team
         // first, then the team asked about defence.
         return m.defenceQuestionText("OpenGL", "Direct-X", l);
     },
     "Current turn is for\nOpenGL team\n\nDoes Direct-X want to move\na player in defensive "
     "position?",
     "Il turno e' della \nsquadra OpenGL\n\nDirect-X vuoi posizionare\nun giocatore in difesa?"},
    {"attack turn",
     [](RuleMessages& m, const std::string& l) { return m.attackTurnText("Direct-X", l); },
     "Current turn is for\nDirect-X team", "Turno d'attacco per\nla squadra Direct-X"},
    {"goalkeeper question",
     [](RuleMessages& m, const std::string& l) { return m.keeperQuestionText(l); },
     "Click YES button for use\ngoalkeeper to hit the ball\n\nClick NO button for move\nporter "
     "player",
     "Selezionare SI per colpire\nla palla con il portiere\n\nSelezionare NO per muovere\nil "
     "portiere"},
    {"goalkeeper illegal",
     [](RuleMessages& m, const std::string& l) { return m.keeperIllegalText(l); },
     "GOALKEEPER\n ILLEGAL POSITION", "POSIZIONE ILLEGALE\n DEL PORTIERE"},
    {"choose defender",
     [](RuleMessages& m, const std::string& l) { return m.chooseDefenderText("OpenGL", l); },
     "OpenGL select a player to\nmove in defense position",
     "OpenGL seleziona un\ngiocatore da posizionare\nin difesa"},
};
} // namespace

TEST(RuleMessagesTest, EveryTextInBothLanguagesByteForByte)
{
    RuleMessages messages;
    for (const TextCase& c : kTexts)
    {
        // SCOPED_TRACE labels any failure with the row's name, since every row runs through the
        // same EXPECTs.
        SCOPED_TRACE(c.what);
        // One RuleMessages object serves every call, so each text must come out the same whatever
        // was asked for before it.
        EXPECT_EQ(c.build(messages, "ENG"), c.english);
        EXPECT_EQ(c.build(messages, "ITA"), c.italian);
        // Only "ENG" is English: any other code, even a near one, is Italian.
        for (const char* other : {"", "eng", "ENGL", "FRA"})
            EXPECT_EQ(c.build(messages, other), c.italian) << "code '" << other << "'";
    }
}

TEST(RuleMessagesTest, GoalTextIsFiveGoalLines)
{
    // Each line is "GOA", twelve L and a newline, giving 3 + 12 + 1 = 16 bytes. Five lines
    // therefore come to the 80 bytes that the size check pins.
    const std::string line = "GOA" + std::string(12, 'L') + "\n";
    EXPECT_EQ(RuleMessages::kGoalText, line + line + line + line + line);
    EXPECT_EQ(RuleMessages::kGoalText.size(), 80u);
}

// The reason under a decision and the turn beside the score, in both
// languages; the named side is put in where the reason names one.
TEST(RuleMessagesTest, ReasonsAndTurnTextsInBothLanguages)
{
    using Reason = RuleMessages::Reason;
    // Every case passes the same side name, so a text that names a side can be compared as a
    // literal.
    struct Case
    {
        Reason reason;
        const char* english;
        const char* italian;
    };
    // Reason::None gives an empty text in both languages; each other reason gives a single
    // sentence.
    const Case cases[] = {
        {Reason::None, "", ""},
        {Reason::NoTouch, "No figure touched the ball", "Nessuna pedina ha toccato la palla"},
        {Reason::OpponentsLast, "Direct-X touched the ball last",
         "Direct-X ha toccato la palla per ultima"},
        {Reason::ThirdShot, "Third shot in a row for Direct-X", "Terzo tiro di fila per Direct-X"},
        {Reason::OutOff, "The ball went out off Direct-X", "Palla uscita su tocco di Direct-X"},
        {Reason::FoulBy, "Foul by Direct-X on an opponent", "Fallo di Direct-X su un avversario"},
        {Reason::DefenceFoulBy, "Direct-X touched a player in defence",
         "Direct-X ha toccato una pedina in difesa"},
        {Reason::GoalConceded, "Direct-X conceded the goal and kicks off",
         "Direct-X ha subito gol: calcio d'inizio"},
        {Reason::GoalKickOff, "After the goal Direct-X kicks off", "Dopo il gol batte Direct-X"},
    };
    RuleMessages messages;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(messages.reasonText(c.reason, "Direct-X", "ENG"), c.english);
        EXPECT_EQ(messages.reasonText(c.reason, "Direct-X", "ITA"), c.italian);
        // One line, narrow enough for the referee's box.
        EXPECT_EQ(std::string(c.italian).find('\n'), std::string::npos);
        EXPECT_LE(std::string(c.italian).size(), 42u);
        EXPECT_LE(std::string(c.english).size(), 42u);
    }
    // These labels put the team name or the count after a fixed prefix, as in "Shots left: 2".
    EXPECT_EQ(messages.turnLabelText("OpenGL", "ENG"), "Turn: OpenGL");
    EXPECT_EQ(messages.turnLabelText("OpenGL", "ITA"), "Turno: OpenGL");
    EXPECT_EQ(messages.shotsLeftText(2, "ENG"), "Shots left: 2");
    EXPECT_EQ(messages.shotsLeftText(2, "ITA"), "Tiri rimasti: 2");
    EXPECT_EQ(messages.defensiveMoveLabelText("ENG"), "Defensive move");
    EXPECT_EQ(messages.defensiveMoveLabelText("ITA"), "Mossa difensiva");
}

// The line under the goal cry, and the words for who plays a side against
// the computer or over the network, in both languages.
TEST(RuleMessagesTest, GoalLinesAndWhoPlaysInBothLanguages)
{
    RuleMessages messages;
    // A row whose ownGoalBy names a side adds an own-goal clause after a colon. A row without one
    // gives only the plain goal line for the scorers.
    struct Goal
    {
        const char* scorers;
        const char* ownGoalBy;
        const char* english;
        const char* italian;
    };
    const Goal goals[] = {
        {"OpenGL", "", "Goal for OpenGL", "Gol per OpenGL"},
        {"Direct-X", "", "Goal for Direct-X", "Gol per Direct-X"},
        {"OpenGL", "Direct-X", "Goal for OpenGL: own goal by Direct-X",
         "Gol per OpenGL: autogol di Direct-X"},
        {"Direct-X", "OpenGL", "Goal for Direct-X: own goal by OpenGL",
         "Gol per Direct-X: autogol di OpenGL"},
    };
    for (const Goal& g : goals)
    {
        EXPECT_EQ(messages.goalReasonText(g.scorers, g.ownGoalBy, "ENG"), g.english);
        EXPECT_EQ(messages.goalReasonText(g.scorers, g.ownGoalBy, "ITA"), g.italian);
        // One line, narrow enough for the referee's box.
        EXPECT_LE(std::string(g.english).size(), 42u);
        EXPECT_LE(std::string(g.italian).size(), 42u);
    }

    using Who = Seats::Who;
    // Each array holds the English text at index 0 and the Italian at index 1, matching the order
    // of languages below.
    struct Seat
    {
        Who who;
        const char* name[2];
        const char* turn[2];
        const char* deciding[2];
    };
    // The player's own seat has no deciding text in either language. Only the computer and the
    // friend show one while they choose.
    const Seat seats[] = {
        {Who::kYou, {"You", "Tu"}, {"Your turn", "Tocca a te"}, {"", ""}},
        {Who::kComputer,
         {"Computer", "Computer"},
         {"Computer's turn", "Tocca al computer"},
         {"The computer is deciding...", "Il computer sta decidendo..."}},
        {Who::kFriend,
         {"Your friend", "Il tuo amico"},
         {"Your friend's turn", "Tocca al tuo amico"},
         {"Your friend is deciding...", "Il tuo amico sta decidendo..."}},
    };
    const char* const languages[] = {"ENG", "ITA"};
    for (const Seat& seat : seats)
        for (int l = 0; l < 2; ++l)
        {
            SCOPED_TRACE(seat.name[l]);
            // All three texts for a seat are asked for in each language, so one seat's row covers
            // six calls.
            EXPECT_EQ(messages.seatNameText(seat.who, languages[l]), seat.name[l]);
            EXPECT_EQ(messages.turnOfText(seat.who, languages[l]), seat.turn[l]);
            EXPECT_EQ(messages.decidingText(seat.who, languages[l]), seat.deciding[l]);
        }
}
