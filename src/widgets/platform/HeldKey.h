#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** A key that holds something for as long as it is down. Since its release is never reported to a component that has
    lost the keyboard focus, losing the focus counts as one. Message thread only.
*/
struct HeldKey : private juce::FocusChangeListener
{
    HeldKey (juce::Component& focusOwner, int keyCode, std::function<void (bool isHeld)> heldChanged);
    ~HeldKey() override;

    /** Call on every change of the keyboard's state. Returns whether the key is down. */
    bool update();

    /** Asks the system; a test may answer in its place. */
    std::function<bool()> isDown;

private:
    void globalFocusChanged (juce::Component*) override;
    void setHeld (bool isNowHeld);

    juce::Component& owner;
    const std::function<void (bool)> onChange;
    bool held = false;
};
} // namespace kiv
