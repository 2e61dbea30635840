#include "widgets/platform/ForegroundWatch.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

#if JUCE_LINUX
    #include <unistd.h>
    #include <xcb/xcb.h>
#elif JUCE_WINDOWS
    #include <windows.h>
#endif

namespace kiv
{
#if JUCE_LINUX
namespace
{
xcb_window_t toWindow (void* handle)
{
    return static_cast<xcb_window_t> (reinterpret_cast<juce::pointer_sized_uint> (handle));
}
} // namespace

/** XCB returns an error, where Xlib would end the host's process when the window has just closed. */
struct ForegroundWatch::Native
{
    Native() : connection (xcb_connect (nullptr, nullptr), xcb_disconnect) {}

    bool isAnotherProcessInFront() const { return isConnected() && isAnother (findFrontOwner()); }

    bool hasAnotherProcessTheKeyboard() const
    {
        if (! isConnected())
            return false;

        // Without a window manager, or with one that lets a program take the keyboard without making its window the
        // active one, the keys go elsewhere than to the frontmost window. Only the window that has them tells.
        const auto focus = findKeyboardWindow();

        if (focus == XCB_NONE)
            return false;

        if (const auto process = findProcessOf (focus); process != 0)
            return isAnother (process);

        // Not every program names its process, and neither may the host's window that holds the plug-in's.
        return ! holdsOneOfOurWindows (focus);
    }

    bool isViewable (void* window) const
    {
        if (! isConnected())
            return true;

        auto* server = connection.get();
        const Reply<xcb_get_window_attributes_reply_t> attributes (
            xcb_get_window_attributes_reply (server, xcb_get_window_attributes (server, toWindow (window)), nullptr));

        // Viewable means mapped along with every window around it. A window that is gone is not seen either.
        return attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    /** Where the pointer is in the window, in its pixels, when the window or one inside it is what the pointer is
        over. */
    std::optional<juce::Point<int>> findPointerIn (void* handle) const
    {
        if (! isConnected())
            return {};

        const auto window = toWindow (handle);
        const auto parent = getParent (window);

        if (parent == XCB_NONE)
            return {};

        // Asked about a window, the server names the child of it that holds the window under the pointer, which is
        // none when another window lies in front there; so the window's parent tells whether the pointer is over it.
        auto* server = connection.get();
        const auto aroundRequest = xcb_query_pointer (server, parent);
        const auto withinRequest = xcb_query_pointer (server, window);
        const Reply<xcb_query_pointer_reply_t> around (xcb_query_pointer_reply (server, aroundRequest, nullptr));
        const Reply<xcb_query_pointer_reply_t> within (xcb_query_pointer_reply (server, withinRequest, nullptr));

        if (around == nullptr || within == nullptr || around->same_screen == 0 || around->child != window)
            return {};

        return juce::Point<int> (within->win_x, within->win_y);
    }

private:
    struct Free
    {
        void operator() (void* reply) const { std::free (reply); }
    };

    template <typename Type>
    using Reply = std::unique_ptr<Type, Free>;

    static constexpr int deepestNesting = 64;

    static bool isAnother (uint32_t process) { return process != 0 && process != static_cast<uint32_t> (getpid()); }

    bool isConnected() const { return xcb_connection_has_error (connection.get()) == 0; }

    xcb_window_t getRoot() const { return xcb_setup_roots_iterator (xcb_get_setup (connection.get())).data->root; }

    /** The process of the active window, as the window manager tells; zero when it does not. */
    uint32_t findFrontOwner() const
    {
        const auto window = readProperty (getRoot(), "_NET_ACTIVE_WINDOW");
        return window != 0 ? readProperty (window, "_NET_WM_PID") : 0;
    }

    /** None when the keys go to the root, to whatever window is under the pointer, or nowhere. */
    xcb_window_t findKeyboardWindow() const
    {
        auto* server = connection.get();
        const Reply<xcb_get_input_focus_reply_t> focus (
            xcb_get_input_focus_reply (server, xcb_get_input_focus (server), nullptr));

        if (focus == nullptr || focus->focus <= XCB_INPUT_FOCUS_POINTER_ROOT || focus->focus == getRoot())
            return XCB_NONE;

        return focus->focus;
    }

    /** The process that the window or the nearest of its ancestors names; zero when none does. An embedded window
        may name none, and the host's window around it does. */
    uint32_t findProcessOf (xcb_window_t window) const
    {
        for (int depth = 0; depth < deepestNesting && window != XCB_NONE && window != getRoot(); ++depth)
        {
            if (const auto process = readProperty (window, "_NET_WM_PID"); process != 0)
                return process;

            window = getParent (window);
        }

        return 0;
    }

    /** Whether the window is one of this process's, or an ancestor of one. */
    bool holdsOneOfOurWindows (xcb_window_t window) const
    {
        for (int index = 0; index < juce::ComponentPeer::getNumPeers(); ++index)
        {
            auto ours = toWindow (juce::ComponentPeer::getPeer (index)->getNativeHandle());

            for (int depth = 0; depth < deepestNesting && ours != XCB_NONE && ours != getRoot(); ++depth)
            {
                if (ours == window)
                    return true;

                ours = getParent (ours);
            }
        }

        return false;
    }

    /** None for the root, or a window that is gone. */
    xcb_window_t getParent (xcb_window_t window) const
    {
        auto* server = connection.get();
        const Reply<xcb_query_tree_reply_t> tree (
            xcb_query_tree_reply (server, xcb_query_tree (server, window), nullptr));
        return tree != nullptr ? tree->parent : static_cast<xcb_window_t> (XCB_NONE);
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

    // A window is visible only while every window around it is.
    bool isViewable (void* window) const { return IsWindowVisible (static_cast<HWND> (window)) != FALSE; }

    std::optional<juce::Point<int>> findPointerIn (void* handle) const
    {
        const auto window = static_cast<HWND> (handle);
        POINT pointer {};

        if (GetCursorPos (&pointer) == FALSE)
            return {};

        // The window that a click there would reach, which is none of the plug-in's when another lies in front.
        const auto under = WindowFromPoint (pointer);

        if ((under != window && IsChild (window, under) == FALSE) || ScreenToClient (window, &pointer) == FALSE)
            return {};

        return juce::Point<int> (pointer.x, pointer.y);
    }
};
#else
struct ForegroundWatch::Native
{
    bool isAnotherProcessInFront() const { return ! juce::Process::isForegroundProcess(); }
    bool hasAnotherProcessTheKeyboard() const { return isAnotherProcessInFront(); }
    bool isViewable (void*) const { return true; }
    std::optional<juce::Point<int>> findPointerIn (void*) const { return {}; }
};
#endif

ForegroundWatch::ForegroundWatch() : native (std::make_unique<Native>()) {}

ForegroundWatch::~ForegroundWatch() = default;

bool ForegroundWatch::isAnotherProcessInFront() const { return native->isAnotherProcessInFront(); }

bool ForegroundWatch::hasAnotherProcessTheKeyboard() const { return native->hasAnotherProcessTheKeyboard(); }

bool ForegroundWatch::isOnScreen (const juce::Component& component) const
{
    if (! component.isShowing())
        return false;

    auto* window = component.getPeer();
    return window != nullptr && native->isViewable (window->getNativeHandle());
}

bool ForegroundWatch::isPointerOver (const juce::Component& component) const
{
    auto* window = component.isShowing() ? component.getPeer() : nullptr;

    if (window == nullptr)
        return false;

    const auto pointer = native->findPointerIn (window->getNativeHandle());

    // The window system counts in the window's own pixels.
    const auto area = window->getAreaCoveredBy (component).toDouble() * window->getPlatformScaleFactor();
    return pointer.has_value() && area.contains (pointer->toDouble());
}
} // namespace kiv
