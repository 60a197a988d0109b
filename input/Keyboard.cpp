#include "input/Keyboard.h"

#include "app/Application.h"
#include "app/StartScreens.h"
#include "match/MatchState.h"
#include "match/SelectedFigure.h"
#include "motion/MovingBody.h"

#include <CEGUI/CEGUI.h>

namespace
{
constexpr int KEY_ESCAPE = 1;
constexpr int KEY_LCONTROL = 29;

CEGUI::GUIContext* guiContext()
{
    CEGUI::System* system = CEGUI::System::getSingletonPtr();
    return system ? &system->getDefaultGUIContext() : nullptr;
}
} // namespace

Keyboard::Keyboard() : mQuit(false) {}

void Keyboard::keyClicked(KeyEvent*) {}

void Keyboard::keyPressed(KeyEvent* e)
{
    const int key = e->getKey();
    const char ch = e->getKeyChar();

    // Keys act while a figure (not the ball) is selected, and always for
    // Space, Escape, y, n and on the start screens.
    MovingBody* selected = app.mSelection ? app.mSelection->getBody() : nullptr;
    const bool acts = (selected && selected->getKind() != "pallone") || ch == ' ' ||
                      key == KEY_ESCAPE || ch == 'y' || ch == 'n' || gamePhase == 30 ||
                      gamePhase == 31;

    if (acts && (gamePhase == StartScreens::kLanguageScreen ||
                 gamePhase == StartScreens::kInstructionsScreen))
        StartScreens::keyPressed(key);

    if (acts && key == KEY_ESCAPE)
    {
        mQuit = true;
        e->consume();
    }

    if (CEGUI::GUIContext* gui = guiContext())
    {
        gui->injectKeyDown(static_cast<CEGUI::Key::Scan>(key));
        gui->injectChar(static_cast<CEGUI::utf32>(static_cast<signed char>(ch)));
    }
    e->consume();
}

void Keyboard::keyReleased(KeyEvent* e)
{
    if (e->getKey() == KEY_LCONTROL)
        ctrlHeld = false;
    if (CEGUI::GUIContext* gui = guiContext())
        gui->injectKeyUp(static_cast<CEGUI::Key::Scan>(e->getKey()));
    e->consume();
}
