/*
 * Plays a user's mouse, keys and menu choices to JUCE components, and takes pictures of them. One
 * pointer, with its window, position, buttons and clock, is shared by the mouse functions, so each
 * call goes on from where the last one stopped. Mouse and key events go straight to a window's
 * peer, and the messages waiting after them are delivered before the call returns. Window puts a
 * component on the desktop with the focus, and on its end closes menus, releases the button and
 * restores the look.
 */
#include "support/Gui.h"

#include "widgets/layout/Opaque.h"
#include "widgets/look/LookAndFeel.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <gtest/gtest.h>

#if JUCE_LINUX
    #include <X11/Xlib.h>
    #undef KeyPress
#endif

namespace kiv::test
{
namespace
{
/** The clock is the pointer's own, so that a slow machine turns no click into a long press. */
struct Pointer
{
    juce::ComponentPeer* peer = nullptr;
    juce::Point<float> onScreen;
    int buttons = 0;
    juce::int64 timeMs = juce::Time::currentTimeMillis();
} pointer;

constexpr auto mouse = juce::MouseInputSource::InputSourceType::mouse;

// Buttons come from the pointer alone: a button flag among the modifiers is dropped, so the move
// that precedes a right click does not yet look like a drag. The result is also stored globally,
// because components ask JUCE for the current modifiers.
juce::ModifierKeys holdKeys (Modifiers modifiers)
{
    const auto held = juce::ModifierKeys (modifiers).withoutMouseButtons().withFlags (pointer.buttons);
    return juce::ModifierKeys::currentModifiers = held;
}

void sendMouseEvent (Modifiers modifiers)
{
    // An earlier event may have closed the window. The check compares the pointer with the living
    // peers without following it, and the event is then dropped.
    if (! juce::ComponentPeer::isValidPeer (pointer.peer))
        return;

    // Components also ask the system where the pointer is.
    juce::Desktop::setMousePosition (pointer.onScreen.roundToInt());

    // Places are in JUCE's scaled coordinates, but peers work in unscaled ones: at a global scale
    // of 1.5, x = 100 becomes 150.
    const auto unscaled = pointer.onScreen * juce::Desktop::getInstance().getGlobalScaleFactor();
    pointer.peer->handleMouseEvent (mouse, pointer.peer->globalToLocal (unscaled), holdKeys (modifiers),
                                    juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                    ++pointer.timeMs);
    pumpPending();
}

void pressHere (Modifiers modifiers)
{
    pointer.buttons = (modifiers & rightButton) != 0 ? rightButton : juce::ModifierKeys::leftButtonModifier;
    sendMouseEvent (modifiers);
}

bool sendKey (const juce::KeyPress& key)
{
    // With nothing focused, the key goes to the last window in JUCE's list; with no window at all,
    // peer is null and the key counts as unused.
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    auto* peer =
        focused != nullptr ? focused->getPeer() : juce::ComponentPeer::getPeer (juce::ComponentPeer::getNumPeers() - 1);

    holdKeys (key.getModifiers().getRawFlags());
    const auto used = peer != nullptr && peer->handleKeyPress (key);
    pumpPending();
    holdKeys (0);
    return used;
}

/** A menu's components are private to JUCE, but it describes them to screen readers. */
std::vector<juce::AccessibilityHandler*> getOpenMenuItems()
{
    std::vector<juce::AccessibilityHandler*> items;

    if (auto* menu = juce::Component::getCurrentlyModalComponent())
        for (auto* child : menu->getChildren())
            if (auto* item = child->getAccessibilityHandler(); item != nullptr && item->getTitle().isNotEmpty())
                if (menu->getAccessibilityHandler()->getRole() == juce::AccessibilityRole::popupMenu)
                    items.push_back (item);

    return items;
}

bool holdsEditor (juce::Component& content)
{
    return dynamic_cast<juce::AudioProcessorEditor*> (&content) != nullptr
           || ! findAll<juce::AudioProcessorEditor> (content).empty();
}
} // namespace

/** Keeps the display's own pointer events, which know nothing of the buttons pressed here, from every window. */
struct Window::PointerShield
{
#if JUCE_LINUX
    PointerShield()
    {
        if (display == nullptr)
            return;

        // A grab with an empty event mask takes pointer events from other clients and reports none
        // here. It lasts until the connection closes.
        XGrabPointer (display, DefaultRootWindow (display), False, 0, GrabModeAsync, GrabModeAsync, None, None,
                      CurrentTime);
        XSync (display, False);
    }

    ~PointerShield()
    {
        if (display != nullptr)
            XCloseDisplay (display);
    }

    Display* display = XOpenDisplay (nullptr);
#endif
};

struct Window::Frame
{
    // Declared before the editor, which refers to it and so has to be destroyed first.
    juce::AudioProcessorGraph processor;
    Opaque<juce::AudioProcessorEditor> editor { processor };
};

Window::Window (juce::Component& content) : Window (content, content.getWidth(), content.getHeight()) {}

Window::Window (juce::Component& content, int width, int height)
    : previousLook (&juce::LookAndFeel::getDefaultLookAndFeel()), root (&content)
{
    juce::LookAndFeel::setDefaultLookAndFeel (&common::LookAndFeel::getWindowInstance());
    content.setSize (width, height);

    if (! content.isOnDesktop())
    {
        // Content that neither is nor holds a plug-in editor gets one around it, and from here on
        // root is that frame instead of the content.
        if (! holdsEditor (content))
        {
            frame = std::make_unique<Frame>();
            root = &frame->editor;
            root->setSize (width, height);
            root->addAndMakeVisible (content);
            content.setTopLeftPosition (0, 0);
        }

        root->setTopLeftPosition (50, 50);
        root->addToDesktop (0);
    }

    root->setVisible (true);
    // The content was made before the default look changed, so it has to be told.
    root->sendLookAndFeelChange();

    // The display can grant the focus late, so it is asked for again on each try.
    EXPECT_TRUE (pumpUntil (
        [this]
        {
            root->getPeer()->grabFocus();
            return root->getPeer()->isFocused();
        }));
    pumpPending();
}

Window::~Window()
{
    // The order matters: an open menu would take the mouse events, a button still down would turn
    // the move into a drag, and the move needs the window's peer, which goes when root leaves the
    // desktop.
    dismissMenus();

    if (pointer.buttons != 0)
        releaseMouse();

    moveMouseAway();

    if (root != nullptr)
        root->removeFromDesktop();

    juce::LookAndFeel::setDefaultLookAndFeel (previousLook);
}

Place::Place (juce::Component& component) : Place (component, component.getLocalBounds().toFloat().getCentre()) {}

// The position is worked out now, so a place does not follow a component that moves later.
Place::Place (juce::Component& component, juce::Point<float> point)
    : peer (component.getPeer()), onScreen (component.localPointToGlobal (point))
{
    EXPECT_TRUE (component.isShowing()) << "'" << component.getName() << "' cannot be pointed at";
}

Place Place::movedBy (float dx, float dy) const
{
    auto moved = *this;
    moved.onScreen += { dx, dy };
    return moved;
}

void moveMouse (Place place, Modifiers modifiers)
{
    pointer.peer = place.peer;
    pointer.onScreen = place.onScreen;
    sendMouseEvent (modifiers);
}

void moveMouseAway()
{
    // Outside the windows opened above, which stand at (50, 50). The peer stays the same, so the
    // window last pointed at sees the pointer leave.
    pointer.onScreen = { 3.0f, 3.0f };
    sendMouseEvent (0);
}

void putSystemPointerAt (Place place)
{
#if JUCE_LINUX
    // Through a connection of its own, so that the pointer has moved once this returns.
    const auto physical = juce::Desktop::getInstance().getDisplays().logicalToPhysical (place.onScreen).roundToInt();
    auto* display = XOpenDisplay (nullptr);
    ASSERT_NE (display, nullptr);
    XWarpPointer (display, None, DefaultRootWindow (display), 0, 0, 0, 0, physical.x, physical.y);
    XSync (display, False);
    XCloseDisplay (display);
#else
    juce::Desktop::setMousePosition (place.onScreen.roundToInt());
#endif
}

void pressMouse (Place place, Modifiers modifiers)
{
    // Moves the clock on so that two clicks in a row do not count as a double click: a timeout of
    // 400 ms gives a jump of 1200.
    pointer.timeMs += 3 * juce::MouseEvent::getDoubleClickTimeout();
    moveMouse (place, modifiers);
    pressHere (modifiers);
}

void releaseMouse (Modifiers modifiers)
{
    // Cleared before the event is sent, since JUCE recognises a release by the missing button.
    pointer.buttons = 0;
    sendMouseEvent (modifiers);
    holdKeys (0);
}

void click (Place place, Modifiers modifiers)
{
    pressMouse (place, modifiers);
    releaseMouse (modifiers);
}

void doubleClick (Place place, Modifiers modifiers)
{
    click (place, modifiers);
    // pressHere skips the jump that pressMouse makes, so this press comes 2 ms after the first one
    // on the pointer's clock.
    pressHere (modifiers);
    releaseMouse (modifiers);
}

void rightClick (Place place, Modifiers modifiers) { click (place, modifiers | rightButton); }

void drag (Place from, Place to, Modifiers modifiers)
{
    // The way is covered in four moves, each measured from the start: a drag from (0, 0) to (100,
    // 40) passes (25, 10), (50, 20) and (75, 30).
    const auto way = to.onScreen - from.onScreen;
    pressMouse (from, modifiers);

    for (const auto share : { 0.25f, 0.5f, 0.75f, 1.0f })
        moveMouse (from.movedBy (share * way.x, share * way.y), modifiers);

    releaseMouse (modifiers);
}

void turnWheel (Place place, float deltaY, Modifiers modifiers, float deltaX)
{
    moveMouse (place, modifiers);
    holdKeys (modifiers);

    const auto unscaled = place.onScreen * juce::Desktop::getInstance().getGlobalScaleFactor();
    place.peer->handleMouseWheel (mouse, place.peer->globalToLocal (unscaled), ++pointer.timeMs,
                                  { deltaX, deltaY, false, false, false });
    pumpPending();
    holdKeys (0);
}

bool pressKey (int keyCode, Modifiers modifiers)
{
    // Such a key carries its character as text, with shift too; Ctrl+7 carries none, so it acts as
    // a shortcut and types nothing.
    const auto isPlainCharacter = keyCode >= ' ' && keyCode <= '~' && (modifiers & (ctrl | alt)) == 0;
    return sendKey ({ keyCode, modifiers, static_cast<juce::juce_wchar> (isPlainCharacter ? keyCode : 0) });
}

void typeText (const juce::String& text)
{
    for (const auto character : text)
        sendKey ({ static_cast<int> (character), {}, character });
}

juce::StringArray getMenuItems()
{
    juce::StringArray texts;

    for (const auto* item : getOpenMenuItems())
        texts.add (item->getTitle() + (item->getCurrentState().isChecked() ? " [x]" : ""));

    return texts;
}

bool chooseMenuItem (const juce::String& text)
{
    for (const auto* item : getOpenMenuItems())
    {
        // The title is compared without the " [x]" that getMenuItems adds to ticked items.
        if (item->getTitle() == text && item->getActions().invoke (juce::AccessibilityActionType::press))
        {
            // The menu ends, its callback runs, and then the item's action: each in a message of its own.
            for (auto round = 0; round < 3; ++round)
                pumpPending();

            return true;
        }
    }

    return false;
}

void dismissMenus()
{
    juce::PopupMenu::dismissAllActiveMenus();
    pumpPending();
}

juce::AlertWindow* findAlert()
{
    pumpPending();
    return dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
}

bool pressAlertButton (const juce::String& text)
{
    if (! pumpUntil ([] { return findAlert() != nullptr; }) || findAlert()->getButton (text) == nullptr)
        return false;

    // The click may delete the alert, so it is held by a pointer that then becomes null. An alert
    // that stays but is no longer modal counts as closed as well.
    const juce::Component::SafePointer alert (findAlert());
    alert->triggerButtonClick (text);
    const auto closed = pumpUntil ([&] { return alert == nullptr || ! alert->isCurrentlyModal (false); });

    pumpPending();
    pumpPending();
    return closed;
}

bool resizeFromOutside (juce::Component& window, int width, int height)
{
#if JUCE_LINUX
    const std::unique_ptr<Display, int (*) (Display*)> display (XOpenDisplay (nullptr), XCloseDisplay);
    auto* peer = window.getPeer();

    if (display == nullptr || peer == nullptr)
        return false;

    const auto reached = [&] { return window.getWidth() == width && window.getHeight() == height; };

    // A resize of the window's own that was still on its way when the test's arrived would undo the test's, so the
    // request is repeated until the window keeps the size.
    for (auto attempt = 0; attempt < 15; ++attempt)
    {
        XResizeWindow (display.get(), reinterpret_cast<::Window> (peer->getNativeHandle()),
                       static_cast<unsigned> (width), static_cast<unsigned> (height));
        XSync (display.get(), False);

        // Fifteen tries of up to two seconds each make 30 seconds at most.
        if (pumpUntil (reached, std::chrono::seconds (2)))
            return true;
    }

    return false;
#else
    window.setSize (width, height);
    return pumpUntil ([&] { return window.getWidth() == width && window.getHeight() == height; });
#endif
}

juce::Image takePicture (juce::Component& component, float scale)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, scale);
}

void savePng (juce::Component& component, const juce::File& file, float scale)
{
    // JUCE's file stream appends to a file that exists, so an older picture has to go first.
    file.deleteFile();
    juce::FileOutputStream stream (file);
    EXPECT_TRUE (stream.openedOk()
                 && juce::PNGImageFormat().writeImageToStream (takePicture (component, scale), stream));
}
} // namespace kiv::test
