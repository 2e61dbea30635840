/*
 * Shows the filters' field and seven labelled sliders. On each resize the slider strip takes its
 * space first and the field gets what is left, then the strip is split into a left and a right
 * half.
 */
#include "units/comb/Editor.h"

#include "widgets/voices/SliderStrip.h"

namespace kiv::comb
{
Editor::Editor (Processor& processor, const ChannelInfos& channels)
    : document (processor.document), cursorArea (processor, channels)
{
    for (auto* slider : { &dampingSlider, &inharmonicitySlider, &positionSlider, &predelaySlider, &spreadSlider,
                          &mixSlider, &gainSlider })
        addAndMakeVisible (slider);

    addAndMakeVisible (cursorArea);
}

void Editor::resized()
{
    constexpr int gap = 5, positionPercent = 48;

    auto area = getLocalBounds();
    auto strip = SliderStrip::removeFrom (area, *this);
    cursorArea.setBounds (area);

    SliderStrip::layOutRows (strip.removeFromLeft (strip.getWidth() / 2).withTrimmedRight (gap),
                             { &mixSlider, &spreadSlider, &gainSlider });

    auto lastRow = SliderStrip::layOutRows (strip.withTrimmedLeft (gap), { &dampingSlider, &inharmonicitySlider });
    // The last row is shared. In a row 200 wide, position takes 96 less the gap of 5, and predelay
    // the remaining 104.
    positionSlider.setBounds (
        lastRow.removeFromLeft (lastRow.getWidth() * positionPercent / 100).withTrimmedRight (gap));
    predelaySlider.setBounds (lastRow);
}
} // namespace kiv::comb
