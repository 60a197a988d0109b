#pragma once

#include "hud/OverlayScaler.h"

#include <string>
#include <vector>

namespace Ogre
{
class Overlay;
}

// The head-up display: the card of the figure under the player's
// attention, the referee's box with the current rule message (and, under a
// decision, its reason), the score board, and under it whose turn it is
// with the shots it has left. It fills the overlays in and hands them back;
// the caller shows them. They, the ceremony's banners and cup and the start
// screens are laid out for a 1024 x 768 window and scaled to the game's
// window (hud/OverlayScaler.h).
class Hud
{
public:
    Hud();

    // Scales the head-up display and the ceremony's overlays to a window of
    // this size; the constructor does it for the game's window.
    void fitToWindow(unsigned width, unsigned height);

    // Seen from above (the view of F5) the pitch fills the window, and
    // from the player camera the power bar spans it: there the boxes of the
    // match are drawn smaller, in the corners and over the top edge, so
    // that they hide no figure and no part of the bar; otherwise at their
    // size.
    void drawSmaller(bool smaller);
    static constexpr float kSmallerSize = 0.58f;

    // Takes in another overlay laid out for 1024 x 768 (hud/OverlayScaler.h)
    // and fits it to the window now and at every later fitToWindow.
    void scaleWithWindow(const Ogre::Overlay* overlay);

    // The card of a figure, labelled in the match's language.
    Ogre::Overlay* showFigureInfo(const std::string& team, const std::string& name,
                                  const std::string& skin, const std::string& role);
    // A message alone, or a decision with the line of its reason under it.
    Ogre::Overlay* showRefereeMessage(const std::string& text, const std::string& reason = "");
    // Whose turn it is: the side's shirt and name, and the shots it has
    // left (or that it makes a defensive move). Against the computer or
    // over the network the side is named by who plays it ("Your turn").
    // Shown from the kick-off on; the elements are written only when
    // something in them changes.
    void showTurn(const std::string& team, int shotsLeft, bool defensive);
    // Direct-X's goals first, OpenGL's second; under the team names who
    // plays each side, unless both are played at this computer.
    Ogre::Overlay* updateScore(int first, int second);
    void hidePanel();
    void hideReferee();
    bool isPanelVisible();

    // The line of keys at the foot of the screen (the options on the start
    // screens, a new match or the way out on the ceremony), or none.
    void showKeyLine(const std::string& text);
    void hideKeyLine();
    bool isKeyLineVisible() const;
    // True when the point (fractions of the window) lies on the key line.
    bool keyLineContains(float x, float y) const;


    // The ceremony's line of the final score, under the winner's banner.
    void showFinalScore(const std::string& text);
    // Takes the ceremony's banners, cup and final score down.
    void hideCeremony();

    // Brings back the card, the referee's box and the score board after a
    // ceremony took them down, hidden, for the next match; their pictures
    // are loaded again. Does nothing while they stand.
    void restoreMatchOverlays();
    // Takes down the card, the referee's box, the score and the turn box:
    // no match is on.
    void hideMatchOverlays();

    // The pictures of the card, the referee's box and the score board,
    // freed for the ceremony.
    static constexpr const char* kMatchTextures[] = {
        "arbitro.PNG", "arbitro.tga",      "nuovoMod.jpg",     "squadre.png",
        "turno.png",   "magliaOpenGL.png", "magliaDirectX.png"};

    // Null once the ceremony has destroyed them.
    Ogre::Overlay* mPanelOverlay;
    Ogre::Overlay* mRefereeOverlay;
    Ogre::Overlay* mScoreOverlay;
    Ogre::Overlay* mTurnOverlay;

private:
    // What an overlay of the match was made of, to make it again.
    struct MatchOverlay
    {
        Ogre::Overlay* Hud::*field;
        std::string name;
        unsigned short zOrder;
        std::vector<std::string> containers;
    };

    OverlayScaler mScaler;
    // The card, the referee's box, the score and the turn box, which the
    // view from above and the aim draw smaller.
    OverlayScaler mMatchScaler;
    float mMatchSize = 1.0f;
    std::vector<MatchOverlay> mMatchOverlays;
    unsigned mWidth = unsigned(OverlayScaler::kLayoutWidth);
    unsigned mHeight = unsigned(OverlayScaler::kLayoutHeight);
    // Puts the reason's line under the last line of the referee's text.
    void placeReason();

    // Writes under each team's name on the score board who plays it.
    void nameSides();

    int mRefereeLines = 0;
    bool mRefereeHasReason = false;
    std::string mShownTurn;
};
