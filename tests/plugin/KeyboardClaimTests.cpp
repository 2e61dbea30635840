#include "plugin/KeyboardClaim.h"
#include "support/Gui.h"
#include "support/Pump.h"

#include <gtest/gtest.h>

#if JUCE_LINUX
    #include <X11/Xatom.h>
    #include <X11/Xlib.h>
    #include <unistd.h>
    #undef KeyPress
#endif

namespace kiv::test
{
namespace
{
/** A window in which another component holds the keyboard, as the host's own field would. */
struct ClaimRig
{
    ClaimRig()
    {
        target.setWantsKeyboardFocus (true);
        holder.setSize (200, 100);
        holder.addAndMakeVisible (target);
        holder.addAndMakeVisible (other);
        target.setBounds (0, 0, 100, 100);
        other.setBounds (100, 0, 100, 100);
    }

    void show()
    {
        window.emplace (holder);
        other.grabKeyboardFocus();
    }

    juce::Component holder, target;
    juce::TextEditor other;
    std::optional<plugin::KeyboardClaim> claim;
    std::optional<Window> window;
};

#if JUCE_LINUX
/** A window of another X client, which takes the keyboard and says which process it belongs to, as a program's does. */
struct KeyboardHolder
{
    explicit KeyboardHolder (pid_t process)
    {
        const long owner = process;
        XChangeProperty (display, window, XInternAtom (display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                         reinterpret_cast<const unsigned char*> (&owner), 1);
        XMapWindow (display, window);
        XSetInputFocus (display, window, RevertToParent, CurrentTime);
        XSync (display, False);
    }

    ~KeyboardHolder() { XCloseDisplay (display); }

    bool hasKeyboard() const
    {
        ::Window focus {};
        int revertTo {};
        XGetInputFocus (display, &focus, &revertTo);
        return focus == window;
    }

    Display* display = XOpenDisplay (nullptr);
    ::Window window = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, 50, 50, 0, 0, 0);
};
#endif
} // namespace

TEST (KeyboardClaim, AsksOnceShownHoweverLateAndStopsOnceItHasTheKeyboard)
{
    ClaimRig rig;
    rig.claim.emplace (rig.target);

    // Longer than a claim goes on asking once shown.
    pumpFor (std::chrono::milliseconds (2500));
    rig.show();
    ASSERT_TRUE (pumpUntil ([&] { return rig.target.hasKeyboardFocus (true); }));

    // The user moves on once the claim has seen that it holds the keyboard.
    pumpFor (std::chrono::milliseconds (200));
    rig.other.grabKeyboardFocus();
    pumpFor (std::chrono::milliseconds (300));
    EXPECT_TRUE (rig.other.hasKeyboardFocus (false));
}

#if JUCE_LINUX
TEST (KeyboardClaim, AsksWhileTheHostsProcessHoldsTheKeyboardAndNotWhileAnotherProgramDoes)
{
    for (const auto [process, asks] : { std::pair (getpid(), true), std::pair (getppid(), false) })
    {
        SCOPED_TRACE (asks ? "the host's process" : "another program");
        ClaimRig rig;
        rig.show();
        pumpPending();

        const KeyboardHolder holder (process);
        rig.claim.emplace (rig.target);

        if (asks)
        {
            EXPECT_TRUE (pumpUntil ([&] { return rig.target.hasKeyboardFocus (true); }));
        }
        else
        {
            pumpFor (std::chrono::milliseconds (500));
            EXPECT_TRUE (holder.hasKeyboard());
            EXPECT_FALSE (rig.target.hasKeyboardFocus (true));
        }
    }
}
#endif
} // namespace kiv::test
