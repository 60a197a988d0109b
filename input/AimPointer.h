#pragma once

// The pointer over the match: while the mouse turns the aimed figure and
// while the power marker sweeps, the pointer means nothing and would only
// stand over the aim view, so it is hidden; it shows again wherever a
// click chooses something (a figure to pick, a question's buttons, the
// goalkeeper's place, the menu, the screens).
class AimPointer
{
public:
    // Whether the pointer shows in this phase, a question open or not.
    static bool shownIn(int phase, bool questionOpen);

    // Shows or hides the GUI's pointer as the match now stands.
    static void follow();
};
