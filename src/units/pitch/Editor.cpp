/*
 * Arranges the cursor field above a strip of sliders in two columns, and passes the editor's key
 * presses on to the field.
 */
#include "units/pitch/Editor.h"

#include "widgets/voices/SliderStrip.h"

namespace kiv::pitch
{
Editor::Editor (Processor& processor, const ChannelInfos& channelInfos)
    : document (processor.document), cursorArea (processor, channelInfos)
{
    for (auto* child :
         std::initializer_list<Component*> { &mixSlider, &spreadSlider, &globalGainSlider, &feedbackSlider,
                                             &windowSlider, &detectionSlider, &rotateSlider, &cursorArea })
        addAndMakeVisible (child);

    addKeyListener (&cursorArea);
}

// The listener is a member, so it must be unregistered before the members are destroyed.
Editor::~Editor() { removeKeyListener (&cursorArea); }

void Editor::resized()
{
    constexpr int columnGap = 10, sliderGap = 5, detectionPercent = 54;

    auto area = getLocalBounds();
    auto strip = SliderStrip::removeFrom (area, *this);
    cursorArea.setBounds (area);

    auto left = strip.removeFromLeft (strip.getWidth() / 2);
    left.removeFromRight (columnGap);
    SliderStrip::layOutRows (left, { &mixSlider, &spreadSlider, &globalGainSlider });

    auto lastRow = SliderStrip::layOutRows (strip, { &feedbackSlider, &windowSlider });
    // Detection and rotation share the last row: of 200 pixels, 108 go to detection, 5 to the gap
    // and 87 to rotation.
    detectionSlider.setBounds (lastRow.removeFromLeft (lastRow.getWidth() * detectionPercent / 100));
    lastRow.removeFromLeft (sliderGap);
    rotateSlider.setBounds (lastRow);
}
} // namespace kiv::pitch
