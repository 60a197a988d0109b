#pragma once

#include "app/MenuTexts.h"

namespace Ogre
{
class Overlay;
}

// The options: one line for each, its value between arrows, a bar on the
// chosen line. Up and Down choose a line, Left and Right change its value
// (with a click), Return or Escape go back to the screen it was opened
// from. A click on a value's "<" lowers it, on its ">" raises it, on its
// text moves to the next value (from the last back to the first); a click
// on "Back" goes back. Every change is applied at once and kept
// in the player's folder.
class OptionsScreen
{
public:
    enum Row
    {
        kAimSpeedRow,
        kAimDirectionRow,
        kMusicRow,
        kEffectsRow,
        kFullscreenRow,
        kMatchLengthRow,
        kShotGuideRow,
        kBackRow,
        kRowCount
    };

    // Shows the screen over what stands, the first line chosen; going back
    // returns to this game phase.
    void open(int returnPhase);

    void keyPressed(int key);
    void pointerPressed(float x, float y);
    void pointerMoved(float x, float y);
    // Takes the screen down without going back anywhere.
    void hide();

private:
    void choose(int row);
    // Changes the chosen line's value by one step, down (-1) or up (+1),
    // stopping at the ends, or going round from the last to the first.
    void change(int step, bool round = false);
    void goBack();
    // The lines' names and values in the match's language, the bar on the
    // chosen line.
    void showLines();
    int rowAt(float x, float y) const;

    Ogre::Overlay* mOverlay = nullptr;
    Row mRow = kAimSpeedRow;
    int mReturnPhase = 0;
};
