#pragma once

#include <string>

namespace Ogre
{
class Overlay;
}

// The head-up display: the card of the figure under the player's
// attention, the referee's box with the current rule message, and the
// score board. It fills the overlays in and hands them back; the caller
// shows them.
class Hud
{
public:
    Hud();

    // The card of a figure, scaled to the window, labelled in the match's
    // language.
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

    // The window size the card was drawn for.
    static constexpr float kDesignWidth = 1024.0f;
    static constexpr float kDesignHeight = 768.0f;
};
