/*
 * Places the controls over the voice area and keeps its axes in step with the two global
 * parameters. When the decay scale or the transposition changes, the listener computes a new range
 * and gives it to both the axis and the visualization, so that the labels and the drawing agree.
 */
#include "units/comb/CursorArea.h"

#include "widgets/voices/Axes.h"
#include "widgets/voices/Quantize.h"

namespace kiv::comb
{
CursorArea::CursorArea (Processor& processor, const ChannelInfos& channels)
    : VoiceArea (
          processor.document, channels,
          { .cursors = makeVoiceCursors (processor.document, "Comb", ids::pitch, ids::decay, ids::gain, ids::active),
            .xAxis = axes::pitch ({ 6, 12, 24 }, 20.0f),
            .yAxis = axes::vertical ({ 1, 5, 10 }, 60.0f, axes::secondsToText),
            .spread = ids::spread }),
      visualization (processor),
      parameterListener (document, { { ids::decayScale, [this] (float scale) { showDecayScale (scale); } },
                                     { ids::transpose, [this] (float semitones) { showTransposition (semitones); } } })
{
    addDisplay (visualization);
    addControl (decayScaleSlider);
    addControl (transposeSlider);
    addControl (quantizeButton);
    quantizeButton.onClick = [this] { quantizePitches (document, ids::pitch); };
    refresh();
}

void CursorArea::layOutControls()
{
    // The decay slider takes the middle of the left edge and the transposition slider the middle
    // of the top edge, which leaves the corner to the button.
    const auto area = getValueArea().reduced (controlMargin);
    decayScaleSlider.setBounds (area.reduced (0, area.getHeight() / 5).withWidth (controlSize));
    transposeSlider.setBounds (area.reduced (area.getWidth() / 4, 0).withHeight (controlSize));
    quantizeButton.setBounds (area.withSize (controlSize, controlSize));
}

void CursorArea::showDecayScale (float scale)
{
    // The scale can be 0, which would leave the axis a range without length. A scale of 0.5 turns
    // an end of 20 s into 10 s.
    constexpr auto smallestScale = 1.0e-7f;

    const auto range = axes::withEndMultiplied (document.getParameter (ids::decay[0]).getNormalisableRange(),
                                                std::max (scale, smallestScale));
    getYAxis().setNormalisableRange (range);
    visualization.setDecayRange (range);
}

void CursorArea::showTransposition (float semitones)
{
    // With 12 semitones, a range of 0 to 120 reads 12 to 132.
    const auto range = axes::shifted (document.getParameter (ids::pitch[0]).getNormalisableRange(), semitones);
    getXAxis().setNormalisableRange (range);
    visualization.setPitchRange (range);
}
} // namespace kiv::comb
