// The only source that includes the X Toolkit's headers, which the engine's
// dialog is made with: they define macros that clash with the GUI
// library's and SDL's headers.
#include "platform/EngineSettingsDialog.h"

#include <Bites/OgreBitesConfigDialog.h>
#include <OgreRoot.h>

#include <X11/Intrinsic.h>
#include <X11/StringDefs.h>

#include <cstring>

namespace
{
Atom deleteWindowAtom(Display* display)
{
    return XInternAtom(display, "WM_DELETE_WINDOW", False);
}

// A close request ends the dialog's event loop with nothing accepted: the
// engine's dialog then reports a Cancel.
void onMessage(Widget shell, XtPointer, XEvent* event, Boolean*)
{
    if (event->type == ClientMessage && event->xclient.format == 32 &&
        Atom(event->xclient.data.l[0]) == deleteWindowAtom(XtDisplay(shell)))
        XtAppSetExitFlag(XtWidgetToApplicationContext(shell));
}

// As the dialog's top-level window appears, it is made to take close
// requests.
void onWidgetChange(Widget, XtPointer, XtPointer callData)
{
    const auto* change = static_cast<XtChangeHookDataRec*>(callData);
    if (std::strcmp(change->type, XtHrealizeWidget) != 0 || XtParent(change->widget) != nullptr)
        return;
    Widget shell = change->widget;
    Atom deleteWindow = deleteWindowAtom(XtDisplay(shell));
    XSetWMProtocols(XtDisplay(shell), XtWindow(shell), &deleteWindow, 1);
    XtAddEventHandler(shell, NoEventMask, True, onMessage, nullptr);
}

// The toolkit asks every display it opens for its language: the one moment
// our code sees the display of the engine's dialog. The language is left as
// the toolkit found it (its own default would set the C library's locale
// for the whole game).
String watchDisplay(Display* display, String language, XtPointer)
{
    XtAddCallback(XtHooksOfDisplay(display), XtNchangeHook, onWidgetChange, nullptr);
    return language;
}
} // namespace

bool EngineSettingsDialog::show(Ogre::Root& root)
{
    // For every application context made from now on: the dialog makes its
    // own.
    XtSetLanguageProc(nullptr, watchDisplay, nullptr);
    return root.showConfigDialog(OgreBites::getNativeConfigDialog());
}
