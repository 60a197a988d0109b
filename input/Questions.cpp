/*
 * Keeps the shown match's yes/no question. Showing or hiding the buttons sets the match's
 * questionOpen flag, which isOpen and answerKey read. Every answer, by button or key, goes to
 * PlayerMoves::answer on the shown match. Who answers comes from the seats, for the side that
 * PlayerMoves reports as asked.
 */
#include "input/Questions.h"

#include "app/Application.h"
#include "match/Match.h"
#include "match/PlayerMoves.h"
#include "match/Seats.h"
#include "rules/RuleMessages.h"

#include <CEGUI/CEGUI.h>

namespace
{
// Who answers the question: the player here unless the side asked is
// seated with the computer or the other computer.
Seats::Who whoAnswers()
{
    // Without seats, the player at this computer answers.
    return app.mSeats ? app.mSeats->whoPlays(Questions::askedSide()) : Seats::Who::kYou;
}
} // namespace

std::string Questions::askedSide()
{
    return PlayerMoves::askedSide(Match::shown());
}

std::string Questions::decidingLine()
{
    return app.mMessages ? app.mMessages->decidingText(whoAnswers(), app.mLanguage) : "";
}

void Questions::showButtons()
{
    // The flag is set before the button check, so a match without buttons still counts the
    // question as open and takes y/n keys.
    Match::shown().questionOpen = true;
    if (!app.mYesButton || !app.mNoButton)
        return;
    const bool answeredHere = whoAnswers() == Seats::Who::kYou;
    app.mYesButton->setText(app.mLanguage == "ENG" ? "Yes" : "Si");
    app.mYesButton->setVisible(answeredHere);
    app.mNoButton->setVisible(answeredHere);
}

void Questions::hideButtons()
{
    Match::shown().questionOpen = false;
    if (!app.mYesButton || !app.mNoButton)
        return;
    app.mYesButton->setVisible(false);
    app.mNoButton->setVisible(false);
}

bool Questions::isOpen()
{
    return Match::shown().questionOpen;
}

void Questions::answer(bool yes)
{
    PlayerMoves::answer(Match::shown(), yes);
}

bool Questions::answerKey(char ch)
{
    if (!isOpen() || (ch != 'y' && ch != 'n'))
        return false;
    answer(ch == 'y');
    return true;
}
