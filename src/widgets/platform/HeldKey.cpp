/*
 * Turns the state of a key into one callback per change. update(), a loss of focus and the
 * destructor all go through setHeld(), which drops repeats.
 */
#include "widgets/platform/HeldKey.h"

namespace kiv
{
HeldKey::HeldKey (juce::Component& focusOwner, int keyCode, std::function<void (bool)> heldChanged)
    : isDown ([keyCode] { return juce::KeyPress::isKeyCurrentlyDown (keyCode); }),
      owner (focusOwner),
      onChange (std::move (heldChanged))
{
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

HeldKey::~HeldKey()
{
    juce::Desktop::getInstance().removeFocusChangeListener (this);
    // Whatever a key still down was holding ends with this object.
    setHeld (false);
}

bool HeldKey::update()
{
    setHeld (isDown());
    return held;
}

void HeldKey::globalFocusChanged (juce::Component*)
{
    // Focus on a child of the owner counts as the owner's.
    if (! owner.hasKeyboardFocus (true))
        setHeld (false);
}

void HeldKey::setHeld (bool isNowHeld)
{
    if (std::exchange (held, isNowHeld) != isNowHeld)
        onChange (isNowHeld);
}
} // namespace kiv
