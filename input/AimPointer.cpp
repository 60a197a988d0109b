/*
 * Decides whether the GUI's mouse pointer shows, from the game phase and whether a question is
 * open, and changes its visibility only when it differs from that.
 */
#include "input/AimPointer.h"

#include "input/Questions.h"
#include "match/GamePhase.h"
#include "match/MatchState.h"

#include <CEGUI/CEGUI.h>

bool AimPointer::shownIn(int phase, bool questionOpen)
{
    const bool aiming = phase == GamePhase::kAim || phase == GamePhase::kPower;
    // Hidden only in the aim and power phases with no question open; kPower with a question open
    // still shows it.
    return !aiming || questionOpen;
}

void AimPointer::follow()
{
    CEGUI::System* system = CEGUI::System::getSingletonPtr();
    if (!system)
        return;
    CEGUI::MouseCursor& pointer = system->getDefaultGUIContext().getMouseCursor();
    const bool shown = shownIn(gamePhase, Questions::isOpen());
    if (pointer.isVisible() != shown)
        pointer.setVisible(shown);
}
