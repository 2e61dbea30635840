#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** Holds the controls that lie over a cursor field. They leave the mouse to a cursor's disc under them, so that no
    voice is ever out of reach, but not to its halo, which can be larger than a control.

    Make it a child of the field, with the field's size. Message thread only.
*/
struct ControlLayer final : juce::Component
{
    ControlLayer() { setInterceptsMouseClicks (false, true); }

    bool hitTest (int x, int y) override;
};
} // namespace kiv
