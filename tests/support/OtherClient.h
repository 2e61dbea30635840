#pragma once

#include <juce_core/juce_core.h>

#if JUCE_LINUX
    #include <optional>
    #include <sys/types.h>

struct _XDisplay;

namespace kiv::test
{
/** Another client of the X server, as another program or a host's toolkit is: it has windows of its own, gives them
    the keyboard and hides them. Its windows go with it, so declare it before whatever it holds. Linux only.
*/
struct OtherClient
{
    using WindowId = unsigned long;

    OtherClient();
    ~OtherClient();

    /** A mapped window, which names the process if it is given one, as most programs' windows do. */
    WindowId makeWindow (std::optional<pid_t> process, int width = 50, int height = 50);

    /** None, 0, sends the keys nowhere. */
    void giveKeyboardTo (WindowId);
    WindowId getKeyboardWindow() const;

    void setMapped (WindowId, bool mapped);

    /** In front of every other window. */
    void raise (WindowId);

    /** Puts the display's pointer at a place of the window, in its pixels, as a user's hand does. */
    void movePointerTo (WindowId, int x, int y);

    /** Sends the window a message that means nothing. Its client reads it, and what came before it: Xlib keeps the
        events that arrive with a reply, and the framework hears of them only at the next one. */
    void wake (WindowId);

private:
    _XDisplay* display;
};
} // namespace kiv::test
#endif
