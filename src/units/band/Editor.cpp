/*
 * Lays out the band unit's editor: the slider strip is cut from the bounds first, and the cursor
 * area takes what is left.
 */
#include "units/band/Editor.h"

#include "widgets/voices/SliderStrip.h"

namespace kiv::band
{
Editor::Editor (Processor& processor, const ChannelInfos& channelInfos)
    : document (processor.document), cursorArea (processor, channelInfos)
{
    for (auto* child : std::initializer_list<Component*> { &cursorArea, &slopeSlider, &bumpSlider, &mixSlider,
                                                           &spreadSlider, &gainSlider })
        addAndMakeVisible (child);
}

void Editor::resized()
{
    constexpr int columnGap = 10;

    auto area = getLocalBounds();
    auto strip = SliderStrip::removeFrom (area, *this);
    cursorArea.setBounds (area);

    // A strip of 410 gives two columns of 200 with 10 between them; the max keeps the width from
    // going negative in an empty strip.
    const auto columnWidth = std::max (strip.getWidth() - columnGap, 0) / 2;
    SliderStrip::layOutRows (strip.removeFromLeft (columnWidth), { &mixSlider, &spreadSlider, &gainSlider });
    SliderStrip::layOutRows (strip.removeFromRight (columnWidth), { &slopeSlider, &bumpSlider });
}
} // namespace kiv::band
