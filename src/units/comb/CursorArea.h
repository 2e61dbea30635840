#pragma once

#include "units/comb/Visualization.h"
#include "widgets/controls/ButtonVariants.h"
#include "widgets/controls/Slider.h"
#include "widgets/voices/VoiceArea.h"

namespace kiv::comb
{
/** The filters by pitch and decay, over their partials. Message thread only. */
struct CursorArea final : VoiceArea
{
    CursorArea (Processor&, const ChannelInfos&);

private:
    void layOutControls() override;
    void voiceColourChanged (size_t voice, juce::Colour colour) override { visualization.setColour (voice, colour); }

    // The cursors stay where they are, and the axes tell what is heard there.
    void showDecayScale (float scale);
    void showTransposition (float semitones);

    Visualization visualization;
    Transparent<Slider> decayScaleSlider { Slider::Settings::vertical(), document, ids::decayScale };
    Transparent<Slider> transposeSlider { document, ids::transpose };
    Transparent<QuantizeButton> quantizeButton;
    AsyncParameterListener parameterListener;
};
} // namespace kiv::comb
