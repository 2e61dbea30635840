#pragma once

#include <juce_graphics/juce_graphics.h>

namespace kiv::viz
{
/** A control's preferred size, shrunk in proportion if the area is smaller, and placed in it. */
inline juce::Rectangle<int> fitInto (juce::Rectangle<int> area, int width, int height, juce::Justification corner)
{
    if (area.isEmpty())
        return {};

    const auto scale = std::min (
        { 1.0, area.getWidth() / static_cast<double> (width), area.getHeight() / static_cast<double> (height) });
    return corner.appliedToRectangle (
        juce::Rectangle (juce::roundToInt (width * scale), juce::roundToInt (height * scale)), area);
}
} // namespace kiv::viz
