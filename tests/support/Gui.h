#pragma once

#include "support/Pump.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Plays the user. Events enter through the window's peer, so that they find their component, the keyboard focus and
// any modal state just as the system's own do. Message thread only.

namespace kiv::test
{
/** Puts a component on the desktop, focused and in the product's look, for as long as it lives.

    Unless the component is or holds an editor it is put inside one, which bubbles and wires need. One that is on the
    desktop already stays as it is. Declare the window after its content.
*/
struct Window
{
    explicit Window (juce::Component& content);
    Window (juce::Component& content, int width, int height);
    ~Window();

    /** Holds the content and whatever is shown over it. */
    juce::Component& getRoot() const noexcept { return *root; }

private:
    struct Frame;
    struct PointerShield;

    juce::SharedResourcePointer<PointerShield> shield;
    juce::WeakReference<juce::LookAndFeel> previousLook;
    std::unique_ptr<Frame> frame;
    juce::Component::SafePointer<juce::Component> root;
};

/** Any of these, joined with |. */
using Modifiers = int;
inline constexpr Modifiers shift = juce::ModifierKeys::shiftModifier;
inline constexpr Modifiers ctrl = juce::ModifierKeys::commandModifier;
inline constexpr Modifiers alt = juce::ModifierKeys::altModifier;
inline constexpr Modifiers rightButton = juce::ModifierKeys::rightButtonModifier;

/** A point of a showing component: its centre, unless another is given. */
struct Place
{
    Place (juce::Component&);
    Place (juce::Component&, juce::Point<float>);
    Place (juce::Component& component, juce::Point<int> point) : Place (component, point.toFloat()) {}
    Place (juce::Component& component, float x, float y) : Place (component, juce::Point (x, y)) {}

    Place movedBy (float dx, float dy) const;

    juce::ComponentPeer* peer;
    juce::Point<float> onScreen;
};

// Each event holds exactly the modifier keys that it is given, and is followed by the messages that it posted.

/** A drag while a button is down. */
void moveMouse (Place, Modifiers = 0);
void moveMouseAway();

/** Puts the window system's own pointer there, for what asks the window system where it is: the events here leave it
    where it was. */
void putSystemPointerAt (Place);

/** The left button, unless rightButton is given. Never counts as a double click. */
void pressMouse (Place, Modifiers = 0);
void releaseMouse (Modifiers = 0);

void click (Place, Modifiers = 0);
void doubleClick (Place, Modifiers = 0);
void rightClick (Place, Modifiers = 0);

/** Presses, moves in a few steps and releases. */
void drag (Place from, Place to, Modifiers = 0);
void turnWheel (Place, float deltaY, Modifiers = 0, float deltaX = 0.0f);

/** To the focused component, or else the newest window. Returns whether the key was used. */
bool pressKey (int keyCode, Modifiers = 0);
void typeText (const juce::String&);

/** As a window manager or a script would: the window hears of its new size only once it has it. */
[[nodiscard]] bool resizeFromOutside (juce::Component& window, int width, int height);

/** Depth first, among all descendants, hidden ones included. */
template <typename Type = juce::Component>
std::vector<Type*> findAll (juce::Component& parent)
{
    std::vector<Type*> found;

    for (auto* child : parent.getChildren())
    {
        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

        for (auto* nested : findAll<Type> (*child))
            found.push_back (nested);
    }

    return found;
}

/** The first visible descendant of the type, and of the name if one is given; null when there is none. */
template <typename Type = juce::Component>
Type* findShown (juce::Component& parent, const juce::String& name = {})
{
    for (auto* child : parent.getChildren())
    {
        if (! child->isVisible())
            continue;

        if (auto* match = dynamic_cast<Type*> (child); match != nullptr && (name.isEmpty() || child->getName() == name))
            return match;

        if (auto* nested = findShown<Type> (*child, name))
            return nested;
    }

    return nullptr;
}

/** The same for one that must be there: it throws otherwise, which fails the test. */
template <typename Type = juce::Component>
Type& find (juce::Component& parent, const juce::String& name = {})
{
    if (auto* found = findShown<Type> (parent, name))
        return *found;

    throw std::runtime_error (std::string ("No visible ") + typeid (Type).name() + " '" + name.toStdString() + "'");
}

/** The texts of the open popup menu, without separators; ticked ones end in " [x]". Empty when none is open. */
juce::StringArray getMenuItems();

/** Chooses an enabled item of the open menu and lets its action run, or opens its submenu. */
[[nodiscard]] bool chooseMenuItem (const juce::String& text);
void dismissMenus();

/** The open alert, or null. Its name is its title, and its description is the title, ". " and the message. */
juce::AlertWindow* findAlert();

/** Waits for an alert, and presses its button. */
[[nodiscard]] bool pressAlertButton (const juce::String& text);

juce::Image takePicture (juce::Component&, float scale = 1.0f);
void savePng (juce::Component&, const juce::File&, float scale = 1.0f);
} // namespace kiv::test
