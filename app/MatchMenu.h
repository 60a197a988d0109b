#pragma once

namespace Ogre
{
class Overlay;
}

// The menu of Escape during a match, in the referee's box: the referee
// asks whether to leave the match; no goes on, yes quits, and between them
// the options, a rematch and the way back to the start screens. The match
// stands still while it is up (the simulation does not run) and goes on
// exactly where it was. y and n answer, the arrows and Return choose a
// line, and so does a click; a rematch and the way back are asked once
// more. Escape on the menu quits at once.
class MatchMenu
{
public:
    enum Line
    {
        kGoOn,
        kOptions,
        kRematch,
        kStartScreens,
        kQuit,
        kLineCount
    };

    // Opens over the match as it stands, "Go on" chosen.
    void open();
    // The question of a rematch or of the way back waits for its answer.
    bool isAsking() const { return mAsked >= 0; }

    void keyPressed(int key, char ch);
    void pointerPressed(float x, float y);
    void pointerMoved(float x, float y);

    // Back on the menu from the options.
    void showAgain();

    Line chosenLine() const { return static_cast<Line>(mChosen); }

    // Takes the menu down, the match left as it stands (the match ended
    // under it).
    void hide();

private:
    // Acts on the chosen line.
    void pick(int line);
    // The answer to the question of the line asked.
    void answer(bool yes);
    void ask(int line);
    void goOn();
    void quit();
    int lineAt(float x, float y) const;
    // The lines, the question and the bar in the match's language.
    void showLines();

    Ogre::Overlay* mOverlay = nullptr;
    int mChosen = kGoOn;
    // The line whose question waits for its answer, -1 for none.
    int mAsked = -1;
    int mPausedPhase = 0;
    bool mButtonsWereShown = false;
};
