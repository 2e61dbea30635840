// A host built on the framework as it was fetched, without the changes that our own build makes to it, as the hosts
// that others build on it are. It does to the plug-in what such a host does when it scans it and then opens it:
// it deletes an instance, and with it the module, in a round of its run loop in which descriptors of the instance
// are ready, and then opens the next. The loop has already taken the callbacks of those descriptors, and calls them
// after the deletion; built with the address sanitizer, the host ends with a report if one of them reaches anything
// that the deletion freed. Before that, it deletes the first instance while a restart that the host deferred for it is
// still waiting in its message loop.
//
// Usage: kiv_stock_host BUNDLE. Needs an X display.

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_events/native/juce_EventLoopInternal_linux.h>

#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

// The framework leaves some of its singletons to the end of the process, and the plug-in keeps a reference to the
// host's run loop on purpose: only what is used after it is freed matters here.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace juce::detail
{
// One round of the framework's message loop: it looks at every descriptor once and calls the callbacks of the ready
// ones in the order of their numbers.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce::detail

namespace
{
constexpr int rounds = 3;
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

using Descriptors = std::vector<int>;

Descriptors watchedByTheHostsLoop()
{
    auto descriptors = juce::LinuxEventLoopInternal::getRegisteredFds();
    std::sort (descriptors.begin(), descriptors.end());
    return descriptors;
}

Descriptors registeredByThePlugin (const Descriptors& hostsOwn)
{
    Descriptors theirs;
    std::ranges::set_difference (watchedByTheHostsLoop(), hostsOwn, std::back_inserter (theirs));
    return theirs;
}

bool anyReady (const Descriptors& descriptors, int timeoutMs)
{
    std::vector<pollfd> polled;

    for (const auto descriptor : descriptors)
        polled.push_back ({ descriptor, POLLIN, 0 });

    return poll (polled.data(), polled.size(), timeoutMs) > 0;
}

/** Runs the host's loop until the condition holds, which is never long when nothing is wrong. */
bool runUntil (const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (30);

    while (! condition())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;

        if (! juce::detail::dispatchNextMessageOnSystemQueue (true))
            std::this_thread::sleep_for (std::chrono::milliseconds (1));
    }

    return true;
}

/** Sends an event that nobody asked for to every window below the given one. The X server hands each to the connection
    that made the window, so the plug-in's connection, which made the editor's own window, has something to read. */
void nudgeWindowsBelow (Display* display, Window top, Atom nudge)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int numChildren = 0;

    if (XQueryTree (display, top, &root, &parent, &children, &numChildren) == 0)
        return;

    for (unsigned int i = 0; i < numChildren; ++i)
    {
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = children[i];
        event.xclient.message_type = nudge;
        event.xclient.format = 32;
        XSendEvent (display, children[i], False, NoEventMask, &event);
        nudgeWindowsBelow (display, children[i], nudge);
    }

    XFree (children);
}

struct Failure
{
    std::string what;
};

void require (bool condition, const std::string& what)
{
    if (! condition)
        throw Failure { what };
}

/** Opens an instance with its editor, waits until a descriptor of the plug-in is ready, and deletes both in the next
    round of the host's loop, which then goes on to call what was ready. */
void deleteWhileReady (juce::VST3PluginFormat& format, const juce::PluginDescription& type, Display* display,
                       const Descriptors& hostsOwn)
{
    auto instance = format.createInstanceFromDescription (type, sampleRate, blockSize);
    require (instance != nullptr, "The plug-in did not open.");
    instance->prepareToPlay (sampleRate, blockSize);

    std::unique_ptr<juce::AudioProcessorEditor> editor (instance->createEditorIfNeeded());
    require (editor != nullptr, "The plug-in has no editor.");
    editor->addToDesktop (0);
    editor->setVisible (true);

    const auto nudge = XInternAtom (display, "KIV_STOCK_HOST_NUDGE", False);
    const auto pluginsReady = [&]
    {
        nudgeWindowsBelow (display, (Window) editor->getWindowHandle(), nudge);
        XSync (display, False);
        return anyReady (registeredByThePlugin (hostsOwn), 100);
    };
    require (runUntil (pluginsReady), "No descriptor of the plug-in came to be ready.");

    // Within a round the loop calls its callbacks in the order of the descriptors' numbers, and the host's own were
    // opened before the plug-in was first loaded: the deletion comes before the plug-in's callbacks.
    const auto theirs = registeredByThePlugin (hostsOwn);
    require (hostsOwn.back() < theirs.front(), "The plug-in's descriptors do not come after the host's.");

    bool deleted = false;
    juce::MessageManager::callAsync (
        [&]
        {
            editor.reset();
            instance.reset();
            deleted = true;
        });
    juce::detail::dispatchNextMessageOnSystemQueue (true);

    require (deleted, "The deletion was not in the round in which the plug-in's descriptors were ready.");
    require (watchedByTheHostsLoop() == hostsOwn, "The deleted instance left descriptors in the host's loop.");
}

/** Opens an instance and sets its state from another thread, then deletes the instance before the host's loop runs
    again. The framework's host defers a restart that is asked for on another thread, and cancels it only when the
    instance's context goes; the plug-in keeps the first context that it is given, so no restart may wait there. */
void deleteWithRestartPending (juce::VST3PluginFormat& format, const juce::PluginDescription& type)
{
    auto instance = format.createInstanceFromDescription (type, sampleRate, blockSize);
    require (instance != nullptr, "The plug-in did not open.");

    struct PresetReader final : juce::ExtensionsVisitor
    {
        void visitVST3Client (const VST3Client& client) override { preset = client.getPreset(); }
        juce::MemoryBlock preset;
    } reader;
    instance->getExtensions (reader);
    require (! reader.preset.isEmpty(), "The plug-in gave no preset.");

    bool loaded = false;
    std::thread ([&] { loaded = juce::VST3PluginFormat::setStateFromVSTPresetFile (instance.get(), reader.preset); })
        .join();
    require (loaded, "The plug-in did not take its own preset.");

    instance.reset();

    while (juce::detail::dispatchNextMessageOnSystemQueue (true))
        ;
}

int run (const juce::String& bundle)
{
    // As an application built on the framework does: with no window manager, it sets properties that the display has
    // never heard of, and Xlib's own handler would end the process.
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });

    Display* display = XOpenDisplay (nullptr);
    require (display != nullptr, "No X display.");

    // The host's own connection to the display opens with its first window, before the plug-in is loaded.
    juce::Component hostsWindow;
    hostsWindow.addToDesktop (0);
    const auto hostsOwn = watchedByTheHostsLoop();
    require (! hostsOwn.empty(), "The host's loop watches nothing of its own.");

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    format.findAllTypesForFile (types, bundle);
    require (types.size() == 1, "The bundle does not hold one plug-in.");
    require (watchedByTheHostsLoop() == hostsOwn, "The scan left descriptors in the host's loop.");

    // The scan read the bundle's module information and loaded nothing: this instance has the first context.
    deleteWithRestartPending (format, *types[0]);

    for (int round = 0; round < rounds; ++round)
        deleteWhileReady (format, *types[0], display, hostsOwn);

    XCloseDisplay (display);
    return 0;
}
} // namespace

int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "Usage: kiv_stock_host BUNDLE\n";
        return 2;
    }

    const juce::ScopedJuceInitialiser_GUI framework;

    try
    {
        return run (argv[1]);
    }
    catch (const Failure& failure)
    {
        std::cerr << failure.what << "\n";
        return 1;
    }
}
