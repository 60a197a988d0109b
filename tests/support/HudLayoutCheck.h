#pragma once

#include <string>

// What the player sees of the head-up display fits the window it was last
// drawn in: the card, the referee's box and the score board each inside
// the window and apart from each other, and each one's picture, digits and
// lines of text inside it and apart from each other. Failures name the
// stage and the rectangles.
class HudLayoutCheck
{
public:
    // The card, the referee's box and the score board must be shown and
    // drawn.
    static void expectHudFits(const std::string& stage);

    // The ceremony's banner ("Flickpit/Final1" or "Flickpit/Final2") and
    // its cup, shown and drawn.
    static void expectCeremonyFits(const std::string& stage, const std::string& banner);

    // The menu of Escape, the options and the key line at the foot of the
    // screen, shown and drawn: the box inside the window, its lines inside
    // the box and apart.
    static void expectMenuFits(const std::string& stage);
    static void expectOptionsFit(const std::string& stage);
    static void expectKeyLineFits(const std::string& stage);
    // The question's two GUI buttons, shown: inside the window, apart from
    // each other and from the referee's box, tall enough for a line of the
    // GUI's font.
    static void expectQuestionButtonsFit(const std::string& stage);

    // The power bar of the aim ("energia", shown): every corner of its box
    // in front of the camera the viewport shows and inside the window.
    static void expectPowerBarInView(const std::string& stage);

    // Both cameras draw the window's own shape: nothing is stretched.
    static void expectCamerasFitTheWindow(const std::string& stage);
};
