#pragma once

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
// the lit tile changes.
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

    // Takes the screen down for good and lets its pictures go.
    void close();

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
    // The tiles, the frame and the veil as the lit choice and the row say.
    void showLitChoice();

    Ogre::Overlay* mOverlay = nullptr;
    PlayChoice mLit;
    Row mRow = Row::kPlayers;
};
