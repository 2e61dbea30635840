/*
 * Opens a call-out box over a desktop window and checks when it goes: at once with its parent, and
 * on Linux when the active window belongs to another process. The Linux test plays both sides,
 * writing the X11 properties that the answers of ForegroundWatch depend on.
 */
#include "widgets/pickers/CallOutBoxCallback.h"

#include "support/Pump.h"

#include <gtest/gtest.h>

#if JUCE_LINUX
    #include <X11/Xatom.h>
    #include <X11/Xlib.h>
    #undef KeyPress
#endif

namespace kiv::common
{
namespace
{
struct CallOutBox : testing::Test
{
    CallOutBox()
    {
        parent->setSize (400, 400);
        parent->addToDesktop (0);
        parent->setVisible (true);
    }

    void launch()
    {
        auto made = std::make_shared<juce::Component>();
        made->setSize (50, 50);
        // The weak pointer keeps nothing alive, and made is moved into the call, so content
        // expires as soon as the box's side lets go.
        content = made;
        box = &CallOutBoxCallback::launchAsynchronously (std::move (made), { 10, 10, 10, 10 }, parent.get());
    }

    std::unique_ptr<juce::Component> parent = std::make_unique<juce::Component>();
    std::weak_ptr<juce::Component> content;
    juce::Component::SafePointer<juce::CallOutBox> box;
};
} // namespace

TEST_F (CallOutBox, GoesAtOnceWithItsParent)
{
    launch();
    EXPECT_TRUE (box->isCurrentlyModal());

    parent.reset();
    EXPECT_TRUE (content.expired());
    EXPECT_EQ (box, nullptr);
    EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
    test::pumpPending();
}

#if JUCE_LINUX
TEST_F (CallOutBox, ClosesOnlyWhenAnotherProcessIsKnownToBeInFront)
{
    const auto window = juce::String (reinterpret_cast<juce::pointer_sized_int> (parent->getWindowHandle()));
    const auto setProperty = [] (const juce::String& target, const juce::String& property, const juce::String& value)
    {
        juce::ChildProcess xprop;
        ASSERT_TRUE (xprop.start ("xprop " + target + " -f " + property + " 32c -set " + property + " " + value));
        // Reading to the end waits for xprop to finish, so the property is set before the next
        // check.
        xprop.readAllProcessOutput();
    };

    launch();

    // The keyboard in another program's window is not what is in front: without a window manager nothing is.
    Display* other = XOpenDisplay (nullptr);
    const auto keys = XCreateSimpleWindow (other, DefaultRootWindow (other), 0, 0, 50, 50, 0, 0, 0);
    // Xlib reads 32-bit property data from an array of long, whatever the size of long.
    const long otherProcess = 1;
    XChangeProperty (other, keys, XInternAtom (other, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                     reinterpret_cast<const unsigned char*> (&otherProcess), 1);
    XMapWindow (other, keys);
    XSetInputFocus (other, keys, RevertToParent, CurrentTime);
    // Without this the requests could still wait in this connection's buffer when the watch asks
    // the server.
    XSync (other, False);
    EXPECT_TRUE (ForegroundWatch().hasAnotherProcessTheKeyboard());
    EXPECT_FALSE (ForegroundWatch().isAnotherProcessInFront());
    test::pumpFor (std::chrono::milliseconds (250));
    EXPECT_NE (box, nullptr);
    XCloseDisplay (other);

    const juce::String closedWindow = "12345";
    setProperty ("-root", "_NET_ACTIVE_WINDOW", closedWindow);
    EXPECT_FALSE (ForegroundWatch().isAnotherProcessInFront());

    setProperty ("-root", "_NET_ACTIVE_WINDOW", window);
    test::pumpFor (std::chrono::milliseconds (250));
    ASSERT_NE (box, nullptr);

    // The active window stays the same; only the process id on it is changed to 1, so it now
    // counts as another process's.
    setProperty ("-id " + window, "_NET_WM_PID", "1");
    EXPECT_TRUE (test::pumpUntil ([this] { return content.expired(); }));
    EXPECT_EQ (box, nullptr);

    // Properties on the root window outlive the test, so the active window is set back to none.
    setProperty ("-root", "_NET_ACTIVE_WINDOW", "0");
}
#endif
} // namespace kiv::common
