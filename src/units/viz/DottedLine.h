#pragma once

#include <juce_graphics/juce_graphics.h>

namespace kiv::viz
{
/** Marks a level or an instant on the oscilloscope. */
inline void drawDottedLine (juce::Graphics& g, juce::Line<float> line)
{
    constexpr auto spacing = 3.0f;
    g.setColour (juce::Colour (0xff808080));

    for (auto distance = 0.0f; distance < line.getLength(); distance += spacing)
        g.fillRect (juce::Rectangle (1.0f, 1.0f).withCentre (line.getPointAlongLine (distance + 0.5f)));
}
} // namespace kiv::viz
