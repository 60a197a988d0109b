#pragma once

#include "hud/OverlayScaler.h"

#include <string>

namespace Ogre
{
class Overlay;
}

// The head-up display: the card of the figure under the player's
// attention, the referee's box with the current rule message (and, under a
// decision, its reason), the score board, and under it whose turn it is
// with the shots it has left. It fills the overlays in and hands them back; the caller
// shows them. They, and the ceremony's banners and cup, are laid out for a
// 1024 x 768 window and scaled to the game's window (hud/OverlayScaler.h).
class Hud
{
public:
    Hud();

    // Scales the head-up display and the ceremony's overlays to a window of
    // this size; the constructor does it for the game's window.
    void fitToWindow(unsigned width, unsigned height);

    // The card of a figure, labelled in the match's language.
    Ogre::Overlay* showFigureInfo(const std::string& team, const std::string& name,
                                  const std::string& skin, const std::string& role);
    // A message alone, or a decision with the line of its reason under it.
    Ogre::Overlay* showRefereeMessage(const std::string& text, const std::string& reason = "");
    // Whose turn it is: the side's shirt and name, and the shots it has
    // left (or that it makes a defensive move). Shown from the kick-off on;
    // the elements are written only when something in them changes.
    void showTurn(const std::string& team, int shotsLeft, bool defensive);
    // Direct-X's goals first, OpenGL's second.
    Ogre::Overlay* updateScore(int first, int second);
    void hidePanel();
    void hideReferee();
    bool isPanelVisible();

    // Null once the ceremony has destroyed them.
    Ogre::Overlay* mPanelOverlay;
    Ogre::Overlay* mRefereeOverlay;
    Ogre::Overlay* mScoreOverlay;
    Ogre::Overlay* mTurnOverlay;

private:
    // Puts the reason's line under the last line of the referee's text.
    void placeReason();

    OverlayScaler mScaler;
    unsigned mWindowWidth = 0;
    unsigned mWindowHeight = 0;
    int mRefereeLines = 0;
    std::string mShownTurn;
};
