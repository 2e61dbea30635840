#include "support/Pump.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#if JUCE_LINUX
    #include <X11/Xlib.h>
    #include <X11/Xutil.h>
    #include <X11/extensions/XShm.h>
    #if JUCE_USE_XCURSOR
        #include <X11/Xcursor/Xcursor.h>
    #endif
    #if JUCE_USE_XINERAMA
        #include <X11/extensions/Xinerama.h>
    #endif
    #if JUCE_USE_XRANDR
        #include <X11/extensions/Xrandr.h>
    #endif
    #if JUCE_USE_XRENDER
        #include <X11/extensions/Xrender.h>
    #endif
    // The framework's table of the X functions it calls, which lets a test act between two of its requests.
    #include <juce_gui_basics/native/juce_XSymbols_linux.h>
    #undef KeyPress

namespace kiv::test
{
namespace
{
/** Counts the errors that reach the process's handler, where a host built on GTK would end the program. */
struct HostErrorHandler
{
    HostErrorHandler() : previous (XSetErrorHandler (count)) { errors.clear(); }
    ~HostErrorHandler() { XSetErrorHandler (previous); }

    static int count (Display*, XErrorEvent* error)
    {
        errors += " request " + std::to_string (error->request_code) + " error " + std::to_string (error->error_code);
        return 0;
    }

    static inline std::string errors;
    XErrorHandler previous;
};

/** The plug-in's window inside one of the host's, which the host makes and destroys on a connection of its own. While
    it lives, the framework reads events and asks where the keyboard is through the test's functions.
*/
struct HostWindow : testing::Test
{
    HostWindow()
    {
        hostWindow = XCreateSimpleWindow (host, DefaultRootWindow (host), 0, 0, 300, 200, 0, 0, 0);
        XMapWindow (host, hostWindow);
        XSync (host, False);

        plugin.setSize (300, 200);
        plugin.addToDesktop (0, reinterpret_cast<void*> (hostWindow));
        plugin.setVisible (true);
        pluginWindow = reinterpret_cast<::Window> (plugin.getWindowHandle());

        hostDisplay = host;
        marker = XInternAtom (host, "KIV_TEST_MARKER", False);
        markersRead = 0;
        readEvent = std::exchange (symbols.xNextEvent, readEventAndCountMarkers);
        askForFocus = std::exchange (symbols.xGetInputFocus, askForFocusAndDestroyHostFocus);
    }

    ~HostWindow() override
    {
        symbols.xNextEvent = readEvent;
        symbols.xGetInputFocus = askForFocus;
        plugin.removeFromDesktop();
        XCloseDisplay (host);
    }

    void send (Atom type, std::array<long, 5> data)
    {
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = pluginWindow;
        event.xclient.message_type = type;
        event.xclient.format = 32;
        std::copy (data.begin(), data.end(), event.xclient.data.l);
        XSendEvent (host, pluginWindow, False, NoEventMask, &event);
    }

    /** The framework reads the embedder from the last word that it uses. */
    void sendXEmbed (long message)
    {
        send (XInternAtom (host, "_XEMBED", False), { CurrentTime, message, 0, static_cast<long> (hostWindow) });
    }

    /** Waits until the plug-in has handled everything that the host sent before, and what it did meanwhile. */
    void waitForThePlugin (const std::function<void()>& hostMeanwhile = [] {})
    {
        send (marker, {});
        XSync (host, False);
        hostMeanwhile();
        ASSERT_TRUE (pumpUntil ([] { return markersRead > 0; }));
    }

    static int readEventAndCountMarkers (Display* display, XEvent* event)
    {
        const auto result = readEvent (display, event);

        if (event->type == ClientMessage && event->xclient.message_type == marker)
            ++markersRead;

        return result;
    }

    // The host destroys the window that has the keyboard just after the plug-in learns which it is.
    static void askForFocusAndDestroyHostFocus (Display* display, ::Window* focus, int* revertTo)
    {
        askForFocus (display, focus, revertTo);

        if (*focus != None && *focus == std::exchange (goingFocus, None))
        {
            XDestroyWindow (hostDisplay, *focus);
            XSync (hostDisplay, False);
        }
    }

    static constexpr long embeddedNotify = 0, focusIn = 4, focusOut = 5;

    juce::X11Symbols& symbols = *juce::X11Symbols::getInstance();
    Display* host = XOpenDisplay (nullptr);
    ::Window hostWindow {};
    juce::Component plugin;
    ::Window pluginWindow {};

    static inline Display* hostDisplay = nullptr;
    static inline Atom marker = None;
    static inline int markersRead = 0;
    static inline ::Window goingFocus = None;
    static inline decltype (juce::X11Symbols::xNextEvent) readEvent = nullptr;
    static inline decltype (juce::X11Symbols::xGetInputFocus) askForFocus = nullptr;
};

TEST_F (HostWindow, KeyboardInAHostWindowThatGoesWhileThePluginAsksAboutItReachesNoErrorHandler)
{
    goingFocus = XCreateSimpleWindow (host, hostWindow, 0, 0, 10, 10, 0, 0, 0);
    XMapWindow (host, goingFocus);
    XSetInputFocus (host, goingFocus, RevertToParent, CurrentTime);

    const HostErrorHandler handler;
    sendXEmbed (focusOut);
    waitForThePlugin();
    EXPECT_EQ (goingFocus, None);
    EXPECT_EQ (handler.errors, "");
}

TEST_F (HostWindow, MessagesForAPluginWindowThatWentWithTheHostsReachNoErrorHandler)
{
    const HostErrorHandler handler;

    for (const auto message : { embeddedNotify, focusIn, focusOut })
        sendXEmbed (message);

    waitForThePlugin (
        [this]
        {
            XDestroyWindow (host, hostWindow);
            XSync (host, False);
        });
    plugin.removeFromDesktop();
    EXPECT_EQ (handler.errors, "");
}
} // namespace
} // namespace kiv::test
#endif
