#pragma once

#include "app/MenuTexts.h"
#include "app/PlayChoice.h"

#include <string>

namespace Ogre
{
class Overlay;
}

// The start screen where the player chooses who plays: two players on one
// computer, one player against the computer, or two computers over the
// network; then the side that player takes and the computer's level. One
// row of tiles for each, the tile of each row's choice lit, a frame round
// the row the arrows act on. Up and Down move the frame (to the side and
// level only against the computer: otherwise those rows lie under a veil);
// Left and Right change the choice of the framed row, with a click when
// the lit tile changes. A press of the pointer on a tile frames its row and
// lights it, as the arrows do; a press on the lit tile of the framed row
// confirms, as Return does.
class PlayersScreen
{
public:
    // The rows, top to bottom.
    enum class Row { kPlayers, kSide, kLevel };

    // Shows the screen in a language ("ITA" or "ENG"), a choice lit and
    // the frame on the first row.
    void show(const std::string& language, const PlayChoice& lit);

    // An arrow key; any other key does nothing.
    void keyPressed(int key);

    // A press of the pointer (fractions of the window). True when it
    // confirms the lit choice.
    bool pointerPressed(float x, float y);

    // Takes the screen down and lets its pictures go; show brings them
    // back.
    void close();

    // The key line under the screen: the key of the options, or, against
    // the computer at Easy, a tip to set the shot guide to Full there.
    MenuTexts::Text keyLine() const;

    const PlayChoice& litChoice() const { return mLit; }
    Row framedRow() const { return mRow; }
    Ogre::Overlay* overlay() const { return mOverlay; }

private:
    void frameRowAbove();
    void frameRowBelow();
    void chooseLeft();
    void chooseRight();
    // Lights another choice, with a click when it differs.
    void light(const PlayChoice& choice);
    // A press on a tile of a row showing a choice: frames the row and
    // lights the choice; true when it was lit in the framed row already.
    bool pressTile(Row row, const PlayChoice& choice);
    // The tiles, the frame and the veil as the lit choice and the row say.
    void showLitChoice();

    Ogre::Overlay* mOverlay = nullptr;
    PlayChoice mLit;
    Row mRow = Row::kPlayers;
    bool mPicturesLetGo = false;
};
