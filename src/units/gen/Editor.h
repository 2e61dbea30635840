#pragma once

#include "units/gen/CursorArea.h"
#include "units/gen/WaveshapeVisualiser.h"
#include "widgets/layout/WithLabel.h"

namespace kiv::gen
{
/** The generators' field, and as far as there is room, the waveshapes above it and the unit's sliders below.
    Message thread only.
*/
struct Editor final : juce::Component
{
    Editor (Processor&, const ChannelInfos&);

    void resized() override;

private:
    /** One waveshape's column: its timbre over its gain over its icon. */
    struct WaveshapeControls
    {
        WaveshapeControls (Document&, size_t shape);

        void setBounds (juce::Rectangle<int> column);

        Slider gainSlider, morphSlider;
        Button icon;
    };

    void layOutWaveshapes (juce::Rectangle<int> area);
    void layOutFollower (juce::Rectangle<int> area);

    static constexpr int labelWidth = 37, shortLabelWidth = 31;

    Document& document;
    CursorArea cursorArea;
    WithLabel<Slider> mixSlider { labelWidth, document, ids::mix };
    WithLabel<Slider> gainSlider { labelWidth, document, ids::globalGain };
    WithLabel<Slider> spreadSlider { labelWidth, document, ids::globalSpread };
    Transparent<WithDoubleLabel<Slider>> followSlider { shortLabelWidth, Side::right, labelWidth, document,
                                                        ids::envelopeFollow };
    Transparent<WithLabel<Slider>> bandwidthSlider { Side::right, labelWidth, document, ids::bandwidth };
    Transparent<WithLabel<Slider>> reactivitySlider { shortLabelWidth, document, ids::reactivity };
    WaveshapeVisualiser waveshapeVisualiser { document };
    PerWaveshape<WaveshapeControls> waveshapeControls;
};
} // namespace kiv::gen
