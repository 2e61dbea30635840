/*
 * Acts on the X server over a connection of its own, so that the server sees another program at
 * work. Requests that change something end in XSync, which sends them off and waits until the
 * server has handled them.
 */
#include "support/OtherClient.h"

#if JUCE_LINUX
    #include <X11/Xatom.h>
    #include <X11/Xlib.h>

namespace kiv::test
{
OtherClient::OtherClient() : display (XOpenDisplay (nullptr)) {}

OtherClient::~OtherClient() { XCloseDisplay (display); }

OtherClient::WindowId OtherClient::makeWindow (std::optional<pid_t> process, int width, int height)
{
    const auto window = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, static_cast<unsigned> (width),
                                             static_cast<unsigned> (height), 0, 0, 0);

    if (process)
    {
        // Xlib reads 32-bit property items as an array of long, which has eight bytes on 64-bit
        // Linux, so the narrower pid_t is widened before its address is passed.
        const long owner = *process;
        XChangeProperty (display, window, XInternAtom (display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                         reinterpret_cast<const unsigned char*> (&owner), 1);
    }

    setMapped (window, true);
    return window;
}

void OtherClient::giveKeyboardTo (WindowId window)
{
    XSetInputFocus (display, window, RevertToParent, CurrentTime);
    XSync (display, False);
}

OtherClient::WindowId OtherClient::getKeyboardWindow() const
{
    ::Window focus {};
    int revertTo {};
    XGetInputFocus (display, &focus, &revertTo);
    return focus;
}

void OtherClient::wake (WindowId window)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom (display, "KIV_TEST_WAKE", False);
    event.xclient.format = 32;
    // With an empty event mask the event goes to the client that created the window, whatever
    // events that client selected.
    XSendEvent (display, window, False, NoEventMask, &event);
    XSync (display, False);
}

void OtherClient::setMapped (WindowId window, bool mapped)
{
    if (mapped)
        XMapWindow (display, window);
    else
        XUnmapWindow (display, window);

    XSync (display, False);
}

void OtherClient::raise (WindowId window)
{
    XRaiseWindow (display, window);
    XSync (display, False);
}

void OtherClient::movePointerTo (WindowId window, int x, int y)
{
    // Without a source window the pointer jumps from wherever it is, to x and y counted from the
    // target's origin.
    XWarpPointer (display, None, window, 0, 0, 0, 0, x, y);
    XSync (display, False);
}
} // namespace kiv::test
#endif
