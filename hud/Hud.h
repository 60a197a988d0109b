#pragma once

#include "hud/OverlayScaler.h"

#include <string>

namespace Ogre
{
class Overlay;
}

// The head-up display: the card of the figure under the player's
// attention, the referee's box with the current rule message, and the
// score board. It fills the overlays in and hands them back; the caller
// shows them. They, the ceremony's banners and cup and the start screens
// are laid out for a 1024 x 768 window and scaled to the game's window
// (hud/OverlayScaler.h).
class Hud
{
public:
    Hud();

    // Scales the head-up display and the ceremony's overlays to a window of
    // this size; the constructor does it for the game's window.
    void fitToWindow(unsigned width, unsigned height);

    // Takes in another overlay laid out for 1024 x 768 (hud/OverlayScaler.h)
    // and fits it to the window now and at every later fitToWindow.
    void scaleWithWindow(const Ogre::Overlay* overlay);

    // The card of a figure, labelled in the match's language.
    Ogre::Overlay* showFigureInfo(const std::string& team, const std::string& name,
                                  const std::string& skin, const std::string& role);
    Ogre::Overlay* showRefereeMessage(const std::string& text);
    // Direct-X's goals first, OpenGL's second.
    Ogre::Overlay* updateScore(int first, int second);
    void hidePanel();
    void hideReferee();
    bool isPanelVisible();

    // Null once the ceremony has destroyed them.
    Ogre::Overlay* mPanelOverlay;
    Ogre::Overlay* mRefereeOverlay;
    Ogre::Overlay* mScoreOverlay;

private:
    OverlayScaler mScaler;
    unsigned mWidth = unsigned(OverlayScaler::kLayoutWidth);
    unsigned mHeight = unsigned(OverlayScaler::kLayoutHeight);
};
