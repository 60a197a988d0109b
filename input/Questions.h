#pragma once

#include <string>

// The match's two yes/no questions and their answers, the same whether a
// button is clicked or y/n is typed. The goalkeeper question: shoot with
// the goalkeeper (yes) or move it (no). The defensive question, asked of
// the defending side when the attacking side keeps the turn: move one
// figure into defence (yes) or let the attack go on (no).
class Questions
{
public:
    // Opens the shown match's question: shows "SI" (captioned "Yes" in
    // English) and "NO" to the player at this computer when the question is
    // theirs. A question that the computer or the other computer answers
    // shows no buttons.
    static void showButtons();
    // Closes it: hides both buttons.
    static void hideButtons();
    // A question waits for its answer, whether or not there are buttons to
    // show it (a match without a display has none).
    static bool isOpen();

    // The side the question is asked of: the attacking side for the
    // goalkeeper question, the defending side for the defensive one.
    static std::string askedSide();
    // The line under the question: who decides, when the side asked is
    // played by the computer or at the other computer; else "".
    static std::string decidingLine();

    // The answer to the open question, by whichever way it was given: the
    // goalkeeper question while its phase lasts, else the defensive one.
    // Nothing happens while no question is open.
    static void answer(bool yes);
    // y answers yes and n answers no (lower case, as the instructions show
    // them); true when the key was such an answer to an open question.
    static bool answerKey(char ch);
};
