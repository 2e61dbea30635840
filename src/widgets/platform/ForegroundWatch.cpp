#include "widgets/platform/ForegroundWatch.h"

#include <juce_core/juce_core.h>

#if JUCE_LINUX
    #include <unistd.h>
    #include <xcb/xcb.h>
#elif JUCE_WINDOWS
    #include <windows.h>
#endif

namespace kiv
{
#if JUCE_LINUX
/** XCB returns an error, where Xlib would end the host's process when the window has just closed. */
struct ForegroundWatch::Native
{
    Native() : connection (xcb_connect (nullptr, nullptr), xcb_disconnect) {}

    bool isAnotherProcessInFront() const
    {
        if (xcb_connection_has_error (connection.get()) != 0)
            return false;

        return isAnother (findFrontOwner());
    }

    bool hasAnotherProcessTheKeyboard() const
    {
        if (xcb_connection_has_error (connection.get()) != 0)
            return false;

        // Without a window manager, or with one that lets a program take the keyboard without making its window the
        // active one, the keys go elsewhere than to the frontmost window.
        const auto process = findKeyboardOwner();
        return isAnother (process != 0 ? process : findFrontOwner());
    }

private:
    struct Free
    {
        void operator() (void* reply) const { std::free (reply); }
    };

    template <typename Type>
    using Reply = std::unique_ptr<Type, Free>;

    static bool isAnother (uint32_t process) { return process != 0 && process != static_cast<uint32_t> (getpid()); }

    xcb_window_t getRoot() const { return xcb_setup_roots_iterator (xcb_get_setup (connection.get())).data->root; }

    /** The process of the active window, as the window manager tells; zero when it does not. */
    uint32_t findFrontOwner() const
    {
        const auto window = readProperty (getRoot(), "_NET_ACTIVE_WINDOW");
        return window != 0 ? readProperty (window, "_NET_WM_PID") : 0;
    }

    /** The process of the window that has the keyboard, as that window or the nearest of its ancestors that tells
        says; zero when none tells. An embedded window tells nothing, and the host's window around it does. */
    uint32_t findKeyboardOwner() const
    {
        constexpr int deepestNesting = 64;

        auto* server = connection.get();
        const Reply<xcb_get_input_focus_reply_t> focus (
            xcb_get_input_focus_reply (server, xcb_get_input_focus (server), nullptr));
        auto window = focus != nullptr ? focus->focus : static_cast<xcb_window_t> (XCB_NONE);

        for (int depth = 0; depth < deepestNesting && window > XCB_INPUT_FOCUS_POINTER_ROOT && window != getRoot();
             ++depth)
        {
            if (const auto process = readProperty (window, "_NET_WM_PID"); process != 0)
                return process;

            const Reply<xcb_query_tree_reply_t> tree (
                xcb_query_tree_reply (server, xcb_query_tree (server, window), nullptr));
            window = tree != nullptr ? tree->parent : static_cast<xcb_window_t> (XCB_NONE);
        }

        return 0;
    }

    /** Zero when the window has no such property. */
    uint32_t readProperty (xcb_window_t window, std::string_view name) const
    {
        auto* server = connection.get();
        const auto atomRequest = xcb_intern_atom (server, 1, static_cast<uint16_t> (name.size()), name.data());
        const Reply<xcb_intern_atom_reply_t> atom (xcb_intern_atom_reply (server, atomRequest, nullptr));

        if (atom == nullptr || atom->atom == XCB_ATOM_NONE)
            return 0;

        const auto request = xcb_get_property (server, 0, window, atom->atom, XCB_ATOM_ANY, 0, 1);
        const Reply<xcb_get_property_reply_t> property (xcb_get_property_reply (server, request, nullptr));

        if (property == nullptr || property->format != 32 || property->value_len == 0)
            return 0;

        return *static_cast<const uint32_t*> (xcb_get_property_value (property.get()));
    }

    std::unique_ptr<xcb_connection_t, void (*) (xcb_connection_t*)> connection;
};
#elif JUCE_WINDOWS
struct ForegroundWatch::Native
{
    bool isAnotherProcessInFront() const
    {
        DWORD process = 0;

        if (const auto window = GetForegroundWindow())
            GetWindowThreadProcessId (window, &process);

        return process != 0 && process != GetCurrentProcessId();
    }

    // The foreground window is the one that takes the keys.
    bool hasAnotherProcessTheKeyboard() const { return isAnotherProcessInFront(); }
};
#else
struct ForegroundWatch::Native
{
    bool isAnotherProcessInFront() const { return ! juce::Process::isForegroundProcess(); }
    bool hasAnotherProcessTheKeyboard() const { return isAnotherProcessInFront(); }
};
#endif

ForegroundWatch::ForegroundWatch() : native (std::make_unique<Native>()) {}

ForegroundWatch::~ForegroundWatch() = default;

bool ForegroundWatch::isAnotherProcessInFront() const { return native->isAnotherProcessInFront(); }

bool ForegroundWatch::hasAnotherProcessTheKeyboard() const { return native->hasAnotherProcessTheKeyboard(); }
} // namespace kiv
