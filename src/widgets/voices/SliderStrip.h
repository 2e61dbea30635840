#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The rows of labelled sliders under a unit's cursor field. */
namespace kiv::SliderStrip
{
inline constexpr int rowHeight = 20;

struct Size
{
    int height = 3 * rowHeight;
    int gapAbove = 5;
    int rightMargin = 3;
};

/** Cuts the strip and its gap off the bottom of the area, and returns the strip less its side margins.
    When the editor's container is too low it leaves the area whole and returns an empty rectangle.
*/
juce::Rectangle<int> removeFrom (juce::Rectangle<int>& area, const juce::Component& editor, Size = {});

/** Gives each slider a row, from the top down, and returns what is left of the column. */
juce::Rectangle<int> layOutRows (juce::Rectangle<int> column, std::initializer_list<juce::Component*> sliders);
} // namespace kiv::SliderStrip
