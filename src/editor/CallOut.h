#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv::common
{
/** Shows a panel in a call-out box that points at a button, inside the outermost editor around that button or else
    inside its window. A panel that would not fit there within the margin is made smaller.
    Message thread only.
*/
juce::CallOutBox& showCallOut (std::shared_ptr<juce::Component> panel, juce::Component& button,
                               juce::Point<int> margin = { 20, 36 });
} // namespace kiv::common
