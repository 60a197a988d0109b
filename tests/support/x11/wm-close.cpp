// flickpit-wm-close <window id>: asks a window to close the way a window
// manager does, with a WM_DELETE_WINDOW client message (ICCCM), rather than
// destroying it as `xdotool windowclose` does. The message goes to the
// given window or, when that one does not take part in the protocol (an
// embedded child), to its nearest ancestor that does.
// Exit codes: 0 sent, 1 no display or bad arguments, 2 no window takes it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace
{
bool takesDelete(Display* d, Window w, Atom del)
{
    Atom* protocols = nullptr;
    int count = 0;
    bool found = false;
    if (XGetWMProtocols(d, w, &protocols, &count))
    {
        for (int i = 0; i < count; ++i)
            found = found || protocols[i] == del;
        XFree(protocols);
    }
    return found;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <window id>\n", argv[0]);
        return 1;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d)
    {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    const Atom protocolsAtom = XInternAtom(d, "WM_PROTOCOLS", False);
    const Atom del = XInternAtom(d, "WM_DELETE_WINDOW", False);

    Window w = Window(std::strtoul(argv[1], nullptr, 0));
    while (w && !takesDelete(d, w, del))
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned n = 0;
        if (!XQueryTree(d, w, &root, &parent, &children, &n))
            w = 0;
        else
        {
            if (children)
                XFree(children);
            w = parent == root ? 0 : parent;
        }
    }
    if (!w)
    {
        std::fprintf(stderr, "%s: no window there takes WM_DELETE_WINDOW\n", argv[0]);
        XCloseDisplay(d);
        return 2;
    }

    XEvent ev = {};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = protocolsAtom;
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = long(del);
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &ev);
    XSync(d, False);
    XCloseDisplay(d);
    std::printf("0x%lx\n", (unsigned long)w);
    return 0;
}
