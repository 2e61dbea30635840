#pragma once

#include "units/band/CursorArea.h"
#include "widgets/layout/WithLabel.h"

namespace kiv::band
{
/** The field of bands, and the unit's sliders under it when there is room. Message thread only. */
struct Editor final : juce::Component
{
    Editor (Processor&, const ChannelInfos&);

    void resized() override;

private:
    static constexpr int leftLabelWidth = 40, rightLabelWidth = 33;

    Document& document;
    CursorArea cursorArea;
    WithLabel<Slider> slopeSlider { rightLabelWidth, document, ids::slope };
    WithLabel<Slider> bumpSlider { rightLabelWidth, document, ids::bump };
    WithLabel<Slider> mixSlider { leftLabelWidth, document, ids::mix };
    WithLabel<Slider> spreadSlider { leftLabelWidth, document, ids::spread };
    WithLabel<Slider> gainSlider { leftLabelWidth, document, ids::globalGain };
};
} // namespace kiv::band
