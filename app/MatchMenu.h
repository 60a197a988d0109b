#pragma once

namespace Ogre
{
class Overlay;
}

// The menu of Escape during a match, in the referee's box: the referee
// asks whether to leave the match; no goes on, yes quits, and between them
// the options and a rematch. The match stands still while it is up (the
// simulation does not run) and goes on exactly where it was. y and n
// answer, the arrows and Return choose a line, and so does a click; a
// rematch is asked once more. Escape on the menu quits at once.
class MatchMenu
{
public:
    enum Line
    {
        kGoOn,
        kOptions,
        kRematch,
        kQuit,
        kLineCount
    };

    // Opens over the match as it stands, "Go on" chosen.
    void open();
    // The rematch's own question waits for its answer.
    bool isAsking() const { return mAsking; }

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
    void answerRematch(bool yes);
    void goOn();
    void quit();
    int lineAt(float x, float y) const;
    // The lines, the question and the bar in the match's language.
    void showLines();

    Ogre::Overlay* mOverlay = nullptr;
    int mChosen = kGoOn;
    bool mAsking = false;
    int mPausedPhase = 0;
    bool mButtonsWereShown = false;
};
