/*
 * save copies the shown match, the application's input listeners and viewport, and ctrlHeld;
 * restore writes them back and shows or hides the question buttons to match.
 */
#include "tests/support/SavedMatchState.h"

#include "app/Application.h"
#include "input/Questions.h"
#include "match/MatchState.h"

void SavedMatchState::save()
{
    mMatch = Match::shown();
    mMouse = app.mMouse;
    mKeyboard = app.mKeyboard;
    mViewport = app.mViewport;
    mCtrlHeld = ctrlHeld;
}

void SavedMatchState::restore() const
{
    Match::shown() = mMatch;
    app.mMouse = mMouse;
    app.mKeyboard = mKeyboard;
    app.mViewport = mViewport;
    ctrlHeld = mCtrlHeld;
    // The buttons show the question as it was.
    if (mMatch.questionOpen)
        Questions::showButtons();
    else
        Questions::hideButtons();
}
