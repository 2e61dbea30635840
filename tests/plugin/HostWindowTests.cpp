#include "support/Gui.h"
#include "support/PluginRig.h"
#include "support/Products.h"
#include "support/Pump.h"
#include "support/TemporaryFolder.h"
#include "units/gain/Description.h"
#include "widgets/controls/Slider.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#if JUCE_LINUX
    #include <pluginterfaces/gui/iplugview.h>
    #include <pluginterfaces/gui/iplugviewcontentscalesupport.h>
    #include <pluginterfaces/vst/ivstaudioprocessor.h>
    #include <pluginterfaces/vst/ivstcomponent.h>
    #include <pluginterfaces/vst/ivsteditcontroller.h>
    #include <pluginterfaces/vst/ivstmessage.h>

    #include <public.sdk/source/common/memorystream.h>

    #include <dlfcn.h>
    #include <poll.h>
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
    // The framework's table of the X functions it calls, which lets a test act between two of its requests, its
    // error trap, which a host's call into the view opens, and the callbacks that a host's run loop calls.
    #include <juce_events/native/juce_EventLoopInternal_linux.h>
    #include <juce_gui_basics/native/juce_XSymbols_linux.h>
    #include <juce_gui_basics/native/juce_XWindowSystem_linux.h>
    #undef KeyPress

namespace kiv::test
{
namespace
{
/** The errors that reached a handler: the serials of those of one connection, the host's, in the order that they came,
    and how many came from the others, which are the plug-in's.
*/
struct ErrorsSeen
{
    void add (Display* display, const XErrorEvent& error)
    {
        if (display == hostsConnection)
            ofTheHost.push_back (error.serial);
        else
            ++ofOthers;
    }

    Display* hostsConnection = nullptr;
    std::vector<unsigned long> ofTheHost;
    int ofOthers = 0;
};

/** Counts the errors that reach the process's handler, where a host built on GTK would end the program. */
struct HostErrorHandler
{
    HostErrorHandler() : previous (XSetErrorHandler (count))
    {
        errors.clear();
        seen = {};
    }

    ~HostErrorHandler() { XSetErrorHandler (previous); }

    /** Whether it is still the process's handler. */
    static bool isInstalled()
    {
        const auto found = XSetErrorHandler (count);
        XSetErrorHandler (found);
        return found == count;
    }

    static int count (Display* display, XErrorEvent* error)
    {
        errors += " request " + std::to_string (error->request_code) + " error " + std::to_string (error->error_code);
        seen.add (display, *error);
        return 0;
    }

    static inline std::string errors;
    static inline ErrorsSeen seen;
    XErrorHandler previous;
};

/** Delivers this process's events, timers and messages until the condition holds, as a host's run loop delivers a
    plug-in's: each callback inside the trap that the plug-in's entry for the loop opens. Returns false if the time runs
    out first. Message thread.
*/
bool pumpAsAHostsLoopUntil (const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (30);
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();

    const auto call = [] (int fd)
    {
        const juce::XWindowSystemUtilities::ScopedErrorTrap entry;
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (fd);
    };

    while (! condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;

        std::vector<pollfd> ready;

        for (const auto fd : juce::LinuxEventLoopInternal::getRegisteredFds())
            ready.push_back ({ fd, POLLIN, 0 });

        poll (ready.data(), ready.size(), 10);

        for (const auto& fd : ready)
            if (fd.revents != 0)
                call (fd.fd);

        // Events that Xlib has read already, which the connection no longer shows.
        if (XEventsQueued (display, QueuedAlready) > 0)
            call (ConnectionNumber (display));
    }

    return true;
}

/** Ends the process when the test has not finished in time, as it would not if an error went round and round. */
struct Deadline
{
    Deadline() { alarm (10); }
    ~Deadline() { alarm (0); }
};

/** The plug-in's window inside one of the host's, which the host makes and destroys on a connection of its own. While
    it lives, the framework reads events and asks where the keyboard is through the test's functions. The plug-in's
    events, timers and repaints reach it as a host's loop gives them.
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
        ASSERT_TRUE (pumpAsAHostsLoopUntil ([] { return markersRead > 0; }));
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

/** A trap of the host's own, as a toolkit's is, which reads each error that arrives while it is open as its own request
    failing. It waits for the server on the host's connection as it ends.
*/
struct HostsOwnTrap
{
    explicit HostsOwnTrap (Display* hostsConnection) : host (hostsConnection), previous (XSetErrorHandler (count)) {}

    ~HostsOwnTrap()
    {
        XSync (host, False);
        XSetErrorHandler (previous);
    }

    static int count (Display*, XErrorEvent* error)
    {
        errors += " request " + std::to_string (error->request_code) + " error " + std::to_string (error->error_code);
        return 0;
    }

    static inline std::string errors;
    Display* host;
    XErrorHandler previous;
};

/** A handler that the host installs while it answers a call of the plug-in's, and keeps, as a toolkit does that the
    host sets up at its first use. It counts what reaches it.
*/
struct KeptHandler
{
    static int count (Display* display, XErrorEvent* error)
    {
        seen.add (display, *error);
        return 0;
    }

    static inline ErrorsSeen seen;
};

/** The host's side of the view, which gives the plug-in whatever size it asks for, and its run loop if it has one. A
    host built on GTK answers inside a trap of its own.
*/
struct Frame final : Steinberg::IPlugFrame
{
    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** object) override
    {
        if (runLoop != nullptr && Steinberg::FUnknownPrivate::iidEqual (iid, Steinberg::Linux::IRunLoop::iid))
        {
            *object = runLoop;
            return Steinberg::kResultOk;
        }

        *object = nullptr;
        return Steinberg::kNoInterface;
    }

    // Owned by the test, which outlives the view.
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    Steinberg::tresult PLUGIN_API resizeView (Steinberg::IPlugView* view, Steinberg::ViewRect* size) override
    {
        if (beforeAnswering)
            beforeAnswering();

        if (answersInATrapOn == nullptr)
            return view->onSize (size);

        const HostsOwnTrap trap (answersInATrapOn);
        return view->onSize (size);
    }

    Steinberg::Linux::IRunLoop* runLoop = nullptr;
    Display* answersInATrapOn = nullptr;

    /** What else the host does when the plug-in asks for a new size, before it gives it. */
    std::function<void()> beforeAnswering;
};

/** What a host holds of the built plug-in: the edit controller that the module's factory makes for a component,
    connected to it, its view, and the host's window, which it makes on a connection of its own.
*/
struct HostsSide
{
    ~HostsSide() { XCloseDisplay (host); }

    void makeController (Steinberg::IPluginFactory& factory, vst::IComponent& component)
    {
        Steinberg::TUID controllerClass;
        ASSERT_EQ (component.getControllerClassId (controllerClass), Steinberg::kResultOk);
        ASSERT_EQ (
            factory.createInstance (controllerClass, vst::IEditController::iid, reinterpret_cast<void**> (&controller)),
            Steinberg::kResultOk);
        controller->initialize (nullptr);
        component.queryInterface (vst::IConnectionPoint::iid, reinterpret_cast<void**> (&componentPoint));
        controller->queryInterface (vst::IConnectionPoint::iid, reinterpret_cast<void**> (&controllerPoint));
        ASSERT_TRUE (componentPoint != nullptr && controllerPoint != nullptr);
        controllerPoint->connect (componentPoint);

        hostWindow = XCreateSimpleWindow (host, DefaultRootWindow (host), 0, 0, 1200, 800, 0, 0, 0);
        XMapWindow (host, hostWindow);
        XSync (host, False);
    }

    void makeView()
    {
        view = controller->createView (vst::ViewType::kEditor);
        ASSERT_NE (view, nullptr);
        view->setFrame (&frame);
    }

    /** Opens the editor in the host's window. */
    void attach()
    {
        if (view == nullptr)
            makeView();

        ASSERT_EQ (view->attached (reinterpret_cast<void*> (hostWindow), Steinberg::kPlatformTypeX11EmbedWindowID),
                   Steinberg::kResultTrue);
        isAttached = true;
    }

    void remove()
    {
        view->removed();
        isAttached = false;
    }

    void destroyTheHostsWindow()
    {
        XDestroyWindow (host, hostWindow);
        XSync (host, False);
    }

    /** Asks about the host's window, which has gone, so that a request of the host's own fails and its error arrives at
        once. Returns the error's serial.
    */
    unsigned long failARequestOfItsOwn()
    {
        const auto serial = NextRequest (host);
        XWindowAttributes attributes;
        XGetWindowAttributes (host, hostWindow, &attributes);
        return serial;
    }

    /** Sets the view's scale, as a host that follows the screen's does. */
    void scale (float factor)
    {
        Steinberg::IPlugViewContentScaleSupport* scaling = nullptr;
        view->queryInterface (Steinberg::IPlugViewContentScaleSupport::iid, reinterpret_cast<void**> (&scaling));
        ASSERT_NE (scaling, nullptr);
        scaling->setContentScaleFactor (factor);
        scaling->release();
    }

    void release()
    {
        frame.beforeAnswering = {};

        if (view != nullptr)
        {
            if (isAttached)
                view->removed();

            view->setFrame (nullptr);
            std::exchange (view, nullptr)->release();
        }

        if (controllerPoint != nullptr)
        {
            controllerPoint->disconnect (componentPoint);
            std::exchange (controllerPoint, nullptr)->release();
        }

        if (componentPoint != nullptr)
            std::exchange (componentPoint, nullptr)->release();

        if (controller != nullptr)
        {
            controller->terminate();
            std::exchange (controller, nullptr)->release();
        }
    }

    vst::IEditController* controller = nullptr;
    vst::IConnectionPoint* componentPoint = nullptr;
    vst::IConnectionPoint* controllerPoint = nullptr;
    Steinberg::IPlugView* view = nullptr;
    Frame frame;
    bool isAttached = false;

    Display* host = XOpenDisplay (nullptr);
    ::Window hostWindow {};
};

/** The built plug-in's view in a window that the host makes on a connection of its own. The framework's host in this
    process loads the bundle and serves the plug-in's descriptors in its loop while messages are pumped, as a host's
    run loop does; the view comes from an edit controller that the test connects to that host's component.
*/
struct HostedView : testing::Test, HostsSide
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

        makeController (*factory, *component.found);
        attach();
    }

    void TearDown() override
    {
        release();

        if (factory != nullptr)
            factory->release();

        if (module != nullptr)
            dlclose (module);

        instance.reset();
    }

    juce::VST3PluginFormat format;
    std::unique_ptr<juce::AudioPluginInstance> instance;
    void* module = nullptr;
    Steinberg::IPluginFactory* factory = nullptr;
};

// A host may destroy its window before it removes the view, and the plug-in's windows go with it.
TEST_F (HostedView, ResizedScaledRepaintedAndRemovedAfterTheHostsWindowWentItLetsNoErrorReachTheHost)
{
    using namespace std::chrono_literals;
    pumpFor (500ms);

    const HostErrorHandler handler;
    destroyTheHostsWindow();

    Steinberg::ViewRect size { 0, 0, 900, 600 };
    EXPECT_EQ (view->onSize (&size), Steinberg::kResultTrue);
    scale (1.5f);

    // Its timers run meanwhile, and it repaints what the new size and scale showed.
    pumpFor (300ms);
    remove();
    pumpFor (50ms);
    EXPECT_EQ (handler.errors, "");
}

/** The host's run loop, which calls the plug-in's handlers on the test's thread whenever the test runs it. */
struct RunLoop final : Steinberg::Linux::IRunLoop
{
    using Handler = Steinberg::Linux::IEventHandler;
    using TimerHandler = Steinberg::Linux::ITimerHandler;

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID, void** object) override
    {
        *object = nullptr;
        return Steinberg::kNoInterface;
    }

    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    Steinberg::tresult PLUGIN_API registerEventHandler (Handler* handler, Steinberg::Linux::FileDescriptor fd) override
    {
        handlers.push_back ({ handler, fd });
        return Steinberg::kResultTrue;
    }

    Steinberg::tresult PLUGIN_API unregisterEventHandler (Handler* handler) override
    {
        std::erase_if (handlers, [handler] (const auto& registered) { return registered.first == handler; });
        return Steinberg::kResultTrue;
    }

    // The framework's plug-ins time themselves.
    Steinberg::tresult PLUGIN_API registerTimer (TimerHandler*, Steinberg::Linux::TimerInterval) override
    {
        return Steinberg::kNotImplemented;
    }

    Steinberg::tresult PLUGIN_API unregisterTimer (TimerHandler*) override { return Steinberg::kNotImplemented; }

    /** Calls the handler of each descriptor that has something to read. Returns whether one had. */
    bool runOnce (int timeoutMs)
    {
        std::vector<pollfd> ready;

        for (const auto& [handler, fd] : handlers)
            ready.push_back ({ fd, POLLIN, 0 });

        poll (ready.data(), ready.size(), timeoutMs);
        auto any = false;

        for (const auto& fd : ready)
        {
            // A handler may go while another runs.
            const auto found = std::find_if (handlers.begin(), handlers.end(),
                                             [&fd] (const auto& registered) { return registered.second == fd.fd; });

            if (fd.revents != 0 && found != handlers.end())
            {
                found->first->onFDIsSet (fd.fd);
                any = true;
            }
        }

        return any;
    }

    /** Runs until the plug-in has handled all that reached it, and what it posted to itself meanwhile. */
    void runUntilIdle()
    {
        while (runOnce (0))
            continue;
    }

    std::vector<std::pair<Handler*, Steinberg::Linux::FileDescriptor>> handlers;
};

/** A copy of the built plug-in that a host of the test's own loads from a path of its own, apart from the one that the
    framework's host in this process loads, and whose factory it talks to alone: the plug-in learns of no run loop
    unless the test's frame gives one. Two such copies in one process are two copies of the framework, as two products
    built on it are.
*/
struct PrivateCopy : HostsSide
{
    ~PrivateCopy() { unload(); }

    void load (const juce::File& copy)
    {
        ASSERT_TRUE (getBuiltVst3().copyDirectoryTo (copy));
        const auto libraries = copy.findChildFiles (juce::File::findFiles, true, "*.so");
        ASSERT_EQ (libraries.size(), 1);
        module = dlopen (libraries[0].getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE (module, nullptr);

        using Entry = bool (*) (void*);
        const auto entry = reinterpret_cast<Entry> (dlsym (module, "ModuleEntry"));
        ASSERT_TRUE (entry != nullptr && entry (module));
        using GetFactory = Steinberg::IPluginFactory* (*) ();
        factory = reinterpret_cast<GetFactory> (dlsym (module, "GetPluginFactory"))();
        ASSERT_NE (factory, nullptr);

        for (Steinberg::int32 i = 0; i < factory->countClasses(); ++i)
        {
            Steinberg::PClassInfo info;

            if (factory->getClassInfo (i, &info) == Steinberg::kResultOk
                && std::string (info.category) == kVstAudioEffectClass)
                ASSERT_EQ (
                    factory->createInstance (info.cid, vst::IComponent::iid, reinterpret_cast<void**> (&component)),
                    Steinberg::kResultOk);
        }

        ASSERT_NE (component, nullptr);
        component->initialize (nullptr);
        makeController (*factory, *component);
    }

    void unload()
    {
        release();

        if (component != nullptr)
        {
            component->terminate();
            std::exchange (component, nullptr)->release();
        }

        if (factory != nullptr)
            std::exchange (factory, nullptr)->release();

        if (module != nullptr)
        {
            if (const auto exit = reinterpret_cast<bool (*)()> (dlsym (module, "ModuleExit")))
                exit();

            dlclose (std::exchange (module, nullptr));
        }
    }

    /** Opens the editor in the host's window, with the host's run loop given through the frame. */
    void attachWithTheLoop()
    {
        frame.runLoop = &runLoop;
        attach();
    }

    void* module = nullptr;
    Steinberg::IPluginFactory* factory = nullptr;
    vst::IComponent* component = nullptr;
    RunLoop runLoop;
};

struct BareHost : testing::Test, PrivateCopy
{
    void SetUp() override { load (folder.getChildFile ("copy.vst3")); }
    void TearDown() override { unload(); }

    /** The host sets every parameter that is not a program change somewhere else and back. */
    void sweepTheParameters()
    {
        for (Steinberg::int32 i = 0; i < controller->getParameterCount(); ++i)
        {
            vst::ParameterInfo info;

            if (controller->getParameterInfo (i, info) != Steinberg::kResultOk
                || (info.flags & vst::ParameterInfo::kIsProgramChange) != 0)
                continue;

            const auto value = controller->getParamNormalized (info.id);
            controller->setParamNormalized (info.id, value < 0.5 ? value + 0.25 : value - 0.25);
            controller->setParamNormalized (info.id, value);
        }
    }

    /** Moves the pointer onto the slider of that name in the plug-in's editor, whose layout an editor in this process
        for the same state and size shows, and delivers what that brings, which shows the slider's value popup.
    */
    void hover (const juce::MemoryBlock& state, const juce::String& name)
    {
        Steinberg::ViewRect size;
        ASSERT_EQ (view->getSize (&size), Steinberg::kResultOk);
        PluginRig same;
        restoreState (same.processor, state);
        const std::unique_ptr<juce::AudioProcessorEditor> editor (same.processor.createEditor());
        editor->setSize (size.getWidth(), size.getHeight());
        auto& slider = find<Slider> (*editor, name);
        const auto centre = editor->getLocalArea (&slider, slider.getLocalBounds()).getCentre();

        XWarpPointer (host, None, hostWindow, 0, 0, 0, 0, centre.x, centre.y);
        XSync (host, False);
        runLoop.runUntilIdle();
    }

    /** With the editor open and showing a loading error, the host's window goes, and the host loads a patch that keeps
        another size, answering each of the editor's requests to resize as it is told to. Then it fails a request of its
        own.
    */
    void loadASizedPatchAfterTheWindowWent (std::function<void()> answer)
    {
        attachWithTheLoop();
        Steinberg::ViewRect shown;
        ASSERT_EQ (view->getSize (&shown), Steinberg::kResultOk);

        PluginRig rig;
        rig.addUnit (gain::ids::type);
        rig.processor.document.setProperty (plugin::ids::editorWidth, shown.getWidth() == 900 ? 1000 : 900);
        rig.processor.document.setProperty (plugin::ids::editorHeight, 600);
        const auto sized = saveState (rig.processor);
        std::string damaged (100, 'x');

        Steinberg::MemoryStream damagedStream (damaged.data(), static_cast<Steinberg::TSize> (damaged.size()));
        component->setState (&damagedStream);
        runLoop.runUntilIdle();

        KeptHandler::seen = { .hostsConnection = host };
        failed.clear();
        destroyTheHostsWindow();
        frame.beforeAnswering = std::move (answer);
        Steinberg::MemoryStream sizedStream (const_cast<void*> (sized.getData()),
                                             static_cast<Steinberg::TSize> (sized.getSize()));
        EXPECT_EQ (component->setState (&sizedStream), Steinberg::kResultOk);
        runLoop.runUntilIdle();
        failed.push_back (failARequestOfItsOwn());
    }

    /** Loads that patch, the host doing what it is told as it answers each request to resize (numbered from 1) and
        then, at the one numbered keptAt, installing the kept handler. The kept handler sees the host's own errors
        after, and no handler any of the plug-in's.
    */
    void keepAHandlerAtTheRequestToResize (int keptAt, std::function<void (int request)> alsoAnswer)
    {
        makeView();
        const HostErrorHandler handler;
        auto requests = 0;
        loadASizedPatchAfterTheWindowWent (
            [&]
            {
                const auto request = ++requests;
                alsoAnswer (request);

                if (request == keptAt)
                    XSetErrorHandler (KeptHandler::count);
            });

        EXPECT_EQ (requests, keptAt);
        EXPECT_EQ (KeptHandler::seen.ofOthers, 0);
        EXPECT_EQ (KeptHandler::seen.ofTheHost, failed);
        EXPECT_EQ (handler.errors, "");
    }

    const TemporaryFolder folder;
    std::vector<unsigned long> failed;
};

// The host's loop makes its thread the plug-in's message thread as the view is attached, and the view was made in the
// window that has gone.
TEST_F (BareHost, AViewAttachedToAWindowThatWentLetsNoErrorReachTheHost)
{
    makeView();
    const HostErrorHandler handler;
    destroyTheHostsWindow();
    attachWithTheLoop();
    EXPECT_TRUE (handler.isInstalled());
    runLoop.runUntilIdle();
    remove();
    EXPECT_EQ (handler.errors, "");
}

// A host built on GTK answers the plug-in's request for a new size inside a trap of its own, which must not take the
// plug-in's errors for its own.
TEST_F (BareHost, TheHostsAnswerToAResizeInATrapOfItsOwnGetsNoneOfThePluginsErrors)
{
    frame.answersInATrapOn = host;
    attachWithTheLoop();
    runLoop.runUntilIdle();

    const HostErrorHandler handler;
    HostsOwnTrap::errors.clear();
    destroyTheHostsWindow();
    scale (1.5f);
    runLoop.runUntilIdle();

    EXPECT_EQ (HostsOwnTrap::errors, "");
    EXPECT_EQ (handler.errors, "");
}

// Two products built on the framework, or one loaded from two paths, have a trap each. The host answers a request to
// resize of each with a call into the other that brings one more, so that the traps nest A, B, A, B, and its own
// requests fail at every depth. Every one of their errors is the host's to see, once, and none of the plug-ins'.
TEST_F (BareHost, TheHostsOwnErrorsReachItsHandlerOnceWhileTheTrapsOfTwoCopiesNest)
{
    PrivateCopy other;
    ASSERT_NO_FATAL_FAILURE (other.load (folder.getChildFile ("other.vst3")));
    attachWithTheLoop();
    other.attachWithTheLoop();
    runLoop.runUntilIdle();
    other.runLoop.runUntilIdle();

    const HostErrorHandler handler;
    HostErrorHandler::seen.hostsConnection = host;
    destroyTheHostsWindow();
    other.destroyTheHostsWindow();

    auto requestsOfA = 0, requestsOfB = 0;
    frame.beforeAnswering = [&]
    {
        failed.push_back (failARequestOfItsOwn());

        if (++requestsOfA <= 2)
            other.scale (requestsOfA == 1 ? 1.5f : 2.0f);

        failed.push_back (failARequestOfItsOwn());
    };
    other.frame.beforeAnswering = [&]
    {
        failed.push_back (failARequestOfItsOwn());

        if (++requestsOfB == 1)
            scale (2.0f);

        failed.push_back (failARequestOfItsOwn());
    };

    scale (1.5f);
    runLoop.runUntilIdle();
    other.runLoop.runUntilIdle();

    EXPECT_EQ (requestsOfA, 2);
    EXPECT_EQ (requestsOfB, 2);
    EXPECT_EQ (HostErrorHandler::seen.ofTheHost, failed);
    EXPECT_EQ (HostErrorHandler::seen.ofOthers, 0);
}

// A host may set up its toolkit lazily, at the plug-in's first request to resize, and the toolkit installs a handler of
// its own and keeps it. The editor asks for its size as it shows a patch that keeps one in place of a loading error,
// and its controls, shown after that, ask the server about the window that went.
TEST_F (BareHost, AHandlerThatTheHostInstallsAtAResizeAndKeepsGetsNoneOfThePluginsErrors)
{
    keepAHandlerAtTheRequestToResize (1, [] (int) {});
}

// The host answers that request by setting the scale, as one that follows the screen's may, and sets its toolkit up
// at the request that this brings. Its own requests that fail after are its toolkit's to see.
TEST_F (BareHost, AHandlerThatTheHostInstallsAndKeepsInANestedCallGetsTheHostsOwnErrorsAfter)
{
    keepAHandlerAtTheRequestToResize (2,
                                      [&] (int request)
                                      {
                                          if (request == 1)
                                          {
                                              scale (1.5f);
                                              failed.push_back (failARequestOfItsOwn());
                                          }
                                      });
}

// The editor's controls are the listeners of the parameters and of the state, and a state with other units builds
// others. The value popup of the slider under the pointer follows its parameter.
TEST_F (BareHost, ParametersAndAStateSetAfterTheHostsWindowWentLetNoErrorReachTheHost)
{
    PluginRig rig;
    auto& trim = rig.addUnit (gain::ids::type).getParameter (gain::ids::trim);
    const auto shown = saveState (rig.processor);
    trim.setRealValueAsGesture (-6.0f);
    rig.addUnit (gain::ids::type);
    const auto other = saveState (rig.processor);

    const auto streamOf = [] (const juce::MemoryBlock& state)
    {
        return Steinberg::MemoryStream (const_cast<void*> (state.getData()),
                                        static_cast<Steinberg::TSize> (state.getSize()));
    };
    const auto setState = [this] (Steinberg::MemoryStream stream)
    {
        EXPECT_EQ (component->setState (&stream), Steinberg::kResultOk);
        EXPECT_EQ (controller->setComponentState (&stream), Steinberg::kResultOk);
    };

    setState (streamOf (shown));
    attachWithTheLoop();
    runLoop.runUntilIdle();
    hover (shown, "Trim");
    const HostErrorHandler handler;
    destroyTheHostsWindow();

    sweepTheParameters();
    runLoop.runUntilIdle();
    EXPECT_EQ (std::exchange (HostErrorHandler::errors, {}), "");

    setState (streamOf (other));
    runLoop.runUntilIdle();
    EXPECT_EQ (handler.errors, "");
}

// While the host gives no run loop the plug-in runs one of its own on a thread beside the host's, which may install
// handlers at any time.
TEST_F (BareHost, ThePluginsOwnLoopLeavesTheHostsHandlerInstalled)
{
    using namespace std::chrono_literals;
    const HostErrorHandler handler;
    auto replaced = 0;

    for (auto i = 0; i < 1000; ++i)
    {
        std::this_thread::sleep_for (1ms);

        if (XSetErrorHandler (HostErrorHandler::count) != HostErrorHandler::count)
            ++replaced;
    }

    EXPECT_EQ (replaced, 0);
}
} // namespace
} // namespace kiv::test
#endif
