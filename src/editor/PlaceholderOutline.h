#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv::common
{
/** The dashed outline that marks where the first module of an empty row will go. */
inline void paintPlaceholderOutline (juce::Graphics& g, const juce::Component& owner, juce::Rectangle<int> bounds,
                                     float cornerSize)
{
    constexpr std::array dashes { 2.0f, 2.0f };

    juce::Path shape, dashed;
    shape.addRoundedRectangle (bounds, cornerSize);
    juce::PathStrokeType (1.0f).createDashedStroke (dashed, shape, dashes.data(), static_cast<int> (dashes.size()));

    g.setColour (owner.findColour (juce::ComboBox::outlineColourId));
    g.fillPath (dashed);
}
} // namespace kiv::common
