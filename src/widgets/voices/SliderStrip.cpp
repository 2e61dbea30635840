/*
 * Cuts a strip off the bottom of a rectangle and deals out a column from the top in rows of equal
 * height.
 */
#include "widgets/voices/SliderStrip.h"

#include "widgets/layout/ResponsiveDesign.h"

namespace kiv::SliderStrip
{
juce::Rectangle<int> removeFrom (juce::Rectangle<int>& area, const juce::Component& editor, Size size)
{
    constexpr int tallestWithoutStrip = 300, leftMargin = 10;

    // A container of exactly 300 still gets no strip.
    if (ResponsiveDesign::getContainerHeight (editor) <= tallestWithoutStrip)
        return {};

    // The strip goes first, so that the gap lies above it: with the default Size, an area 200 high
    // keeps 135.
    auto strip = area.removeFromBottom (size.height);
    area.removeFromBottom (size.gapAbove);
    strip.removeFromLeft (leftMargin);
    strip.removeFromRight (size.rightMargin);
    return strip;
}

juce::Rectangle<int> layOutRows (juce::Rectangle<int> column, std::initializer_list<juce::Component*> sliders)
{
    // Once the column is used up, further sliders get no height: one of 60 has room for three.
    for (auto* slider : sliders)
        slider->setBounds (column.removeFromTop (rowHeight));

    return column;
}
} // namespace kiv::SliderStrip
