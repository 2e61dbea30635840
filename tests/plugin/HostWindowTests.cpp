#include "support/Products.h"
#include "support/Pump.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#if JUCE_LINUX
    #include <pluginterfaces/gui/iplugview.h>
    #include <pluginterfaces/gui/iplugviewcontentscalesupport.h>
    #include <pluginterfaces/vst/ivstcomponent.h>
    #include <pluginterfaces/vst/ivsteditcontroller.h>
    #include <pluginterfaces/vst/ivstmessage.h>

    #include <dlfcn.h>
    #include <unistd.h>

    #include <X11/Xlib.h>
    #include <X11/Xproto.h>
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
    // The framework's table of the X functions it calls, which lets a test act between two of its requests, and its
    // error trap, which a host's call into the view opens.
    #include <juce_gui_basics/native/juce_XSymbols_linux.h>
    #include <juce_gui_basics/native/juce_XWindowSystem_linux.h>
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

/** Ends the process when the test has not finished in time, as it would not if an error went round and round. */
struct Deadline
{
    Deadline() { alarm (10); }
    ~Deadline() { alarm (0); }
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
        askForFocus = std::exchange (symbols.xGetInputFocus, askForFocusAndActMeanwhile);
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
        markersRead = 0;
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

    // The host destroys the window that has the keyboard just after the plug-in learns which it is, or does what the
    // test asks while the plug-in handles the message.
    static void askForFocusAndActMeanwhile (Display* display, ::Window* focus, int* revertTo)
    {
        askForFocus (display, focus, revertTo);

        if (whileAskingForFocus)
            std::exchange (whileAskingForFocus, {})();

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
    static inline std::function<void()> whileAskingForFocus;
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

    {
        // As the host's call that removes the view does.
        const juce::XWindowSystemUtilities::ScopedErrorTrap hostsCall;
        plugin.removeFromDesktop();
    }

    EXPECT_EQ (handler.errors, "");
}

// Code of the host's may install a handler of its own while the plug-in handles an event, and put back later what it
// found there, which is the plug-in's trap.
TEST_F (HostWindow, AHandlerSwappedDuringTheTrapAndPutBackLeavesTheHostsOwnErrorToTheHost)
{
    const Deadline deadline;
    const HostErrorHandler handler;
    static XErrorHandler found = nullptr;

    whileAskingForFocus = [] { found = XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; }); };
    sendXEmbed (focusOut);
    waitForThePlugin();
    ASSERT_FALSE (whileAskingForFocus);
    XSetErrorHandler (found);

    const auto gone = XCreateSimpleWindow (host, hostWindow, 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow (host, gone);
    whileAskingForFocus = [this, gone]
    {
        XWindowAttributes attributes;
        XGetWindowAttributes (host, gone, &attributes);
    };
    sendXEmbed (focusOut);
    waitForThePlugin();
    ASSERT_FALSE (whileAskingForFocus);

    EXPECT_EQ (handler.errors,
               " request " + std::to_string (X_GetWindowAttributes) + " error " + std::to_string (BadWindow));
}

namespace vst = Steinberg::Vst;

/** The host's side of the view, which gives the plug-in whatever size it asks for. */
struct Frame final : Steinberg::IPlugFrame
{
    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID, void** object) override
    {
        *object = nullptr;
        return Steinberg::kNoInterface;
    }

    // Owned by the test, which outlives the view.
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    Steinberg::tresult PLUGIN_API resizeView (Steinberg::IPlugView* view, Steinberg::ViewRect* size) override
    {
        return view->onSize (size);
    }
};

/** The built plug-in's view in a window that the host makes on a connection of its own. The framework's host in this
    process loads the bundle and serves the plug-in's descriptors in its loop while messages are pumped, as a host's
    run loop does; the view comes from an edit controller that the test connects to that host's component.
*/
struct HostedView : testing::Test
{
    void SetUp() override
    {
        juce::OwnedArray<juce::PluginDescription> types;
        format.findAllTypesForFile (types, getBuiltVst3().getFullPathName());
        ASSERT_EQ (types.size(), 1);
        instance = format.createInstanceFromDescription (*types[0], 48000.0, 512);
        ASSERT_NE (instance, nullptr);

        struct : juce::ExtensionsVisitor
        {
            void visitVST3Client (const VST3Client& client) override { found = client.getIComponentPtr(); }
            vst::IComponent* found = nullptr;
        } component;
        instance->getExtensions (component);
        ASSERT_NE (component.found, nullptr);

        const auto libraries = getBuiltVst3().findChildFiles (juce::File::findFiles, true, "*.so");
        ASSERT_EQ (libraries.size(), 1);
        module = dlopen (libraries[0].getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE (module, nullptr);
        using GetFactory = Steinberg::IPluginFactory* (*) ();
        factory = reinterpret_cast<GetFactory> (dlsym (module, "GetPluginFactory"))();

        Steinberg::TUID controllerClass;
        ASSERT_EQ (component.found->getControllerClassId (controllerClass), Steinberg::kResultOk);
        ASSERT_EQ (factory->createInstance (controllerClass, vst::IEditController::iid,
                                            reinterpret_cast<void**> (&controller)),
                   Steinberg::kResultOk);
        controller->initialize (nullptr);
        component.found->queryInterface (vst::IConnectionPoint::iid, reinterpret_cast<void**> (&componentPoint));
        controller->queryInterface (vst::IConnectionPoint::iid, reinterpret_cast<void**> (&controllerPoint));
        ASSERT_TRUE (componentPoint != nullptr && controllerPoint != nullptr);
        controllerPoint->connect (componentPoint);

        view = controller->createView (vst::ViewType::kEditor);
        ASSERT_NE (view, nullptr);
        view->setFrame (&frame);

        hostWindow = XCreateSimpleWindow (host, DefaultRootWindow (host), 0, 0, 1200, 800, 0, 0, 0);
        XMapWindow (host, hostWindow);
        XSync (host, False);
        ASSERT_EQ (view->attached (reinterpret_cast<void*> (hostWindow), Steinberg::kPlatformTypeX11EmbedWindowID),
                   Steinberg::kResultTrue);
        isAttached = true;
    }

    void TearDown() override
    {
        if (view != nullptr)
        {
            if (isAttached)
                view->removed();

            view->setFrame (nullptr);
            view->release();
        }

        if (controllerPoint != nullptr)
        {
            controllerPoint->disconnect (componentPoint);
            controllerPoint->release();
        }

        if (componentPoint != nullptr)
            componentPoint->release();

        if (controller != nullptr)
        {
            controller->terminate();
            controller->release();
        }

        if (factory != nullptr)
            factory->release();

        if (module != nullptr)
            dlclose (module);

        instance.reset();
        XCloseDisplay (host);
    }

    void remove()
    {
        view->removed();
        isAttached = false;
    }

    juce::VST3PluginFormat format;
    std::unique_ptr<juce::AudioPluginInstance> instance;
    void* module = nullptr;
    Steinberg::IPluginFactory* factory = nullptr;
    vst::IEditController* controller = nullptr;
    vst::IConnectionPoint* componentPoint = nullptr;
    vst::IConnectionPoint* controllerPoint = nullptr;
    Steinberg::IPlugView* view = nullptr;
    Frame frame;
    bool isAttached = false;

    Display* host = XOpenDisplay (nullptr);
    ::Window hostWindow {};
};

// A host may destroy its window before it removes the view, and the plug-in's windows go with it.
TEST_F (HostedView, ResizedScaledRepaintedAndRemovedAfterTheHostsWindowWentItLetsNoErrorReachTheHost)
{
    using namespace std::chrono_literals;
    pumpFor (500ms);

    const HostErrorHandler handler;
    XDestroyWindow (host, hostWindow);
    XSync (host, False);

    Steinberg::ViewRect size { 0, 0, 900, 600 };
    EXPECT_EQ (view->onSize (&size), Steinberg::kResultTrue);

    Steinberg::IPlugViewContentScaleSupport* scaling = nullptr;
    view->queryInterface (Steinberg::IPlugViewContentScaleSupport::iid, reinterpret_cast<void**> (&scaling));
    ASSERT_NE (scaling, nullptr);
    scaling->setContentScaleFactor (1.5f);
    scaling->release();

    // Its timers run meanwhile, and it repaints what the new size and scale showed.
    pumpFor (300ms);
    remove();
    pumpFor (50ms);
    EXPECT_EQ (handler.errors, "");
}
} // namespace
} // namespace kiv::test
#endif
