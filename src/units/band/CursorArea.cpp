/*
 * Sets up the field in which the bands appear as cursors over their responses. makeSettings()
 * describes two fields that share the pitch axis, one with width upwards and one with gain. A
 * listener on the transposition and the global gain adjusts the axes to them, and the display is
 * told which of the two fields is showing.
 */
#include "units/band/CursorArea.h"

#include "widgets/voices/Axes.h"

namespace kiv::band
{
namespace
{
constexpr int selectorWidth = 72;
constexpr int transposeSliderWidth = 200;

VoiceArea::Settings makeSettings (Document& document)
{
    auto gainAxis = axes::gain (50.0f);
    gainAxis.tickThickness = 0.25f;

    // Both sets of cursors stand for the same bands; the second swaps width and gain, which puts
    // gain on the Y axis.
    return { .cursors = makeVoiceCursors (document, "Band", ids::pitch, ids::width, ids::gain, ids::active),
             .xAxis = axes::pitch ({ 6, 12, 24 }, 20.0f),
             .yAxis = axes::vertical ({ 1, 5, 10 }, 60.0f, widthToText),
             .secondField =
                 VoiceArea::SecondField {
                     .cursors = makeVoiceCursors (document, "Band", ids::pitch, ids::gain, ids::width, ids::active),
                     .yAxis = gainAxis,
                     .selector = { ids::yAxis, "Width", "Gain", "Choose parameter displayed on the Y axis" } },
             .spread = ids::spread };
}
} // namespace

CursorArea::CursorArea (Processor& processor, const ChannelInfos& channelInfos)
    : VoiceArea (processor.document, channelInfos, makeSettings (processor.document)),
      visualiser (processor, channelInfos),
      parameterListener (document, { { ids::transpose, [this] (float semitones) { showTransposition (semitones); } },
                                     { ids::globalGain, [this] (float decibels) { showGlobalGain (decibels); } } })
{
    addDisplay (visualiser);
    addControl (transposeSlider);
    refresh();
}

void CursorArea::layOutControls()
{
    const auto row = getValueArea().reduced (controlMargin).withHeight (controlSize);
    yAxisSelector->setBounds (row.withLeft (row.getRight() - selectorWidth));

    // In a narrow field the slider gives way to the selector.
    const auto room = row.withRight (yAxisSelector->getX());
    // Centred in the whole row first, then moved or shrunk to fit: in a row of 300 the slider
    // would span 50 to 250, and the room of 228 moves its left edge to 28.
    transposeSlider.setBounds (row.withSizeKeepingCentre (transposeSliderWidth, controlSize).constrainedWithin (room));
}

void CursorArea::showTransposition (float semitones)
{
    // The bands share one pitch range, so the first stands for all: 24 to 138 with a transposition
    // of 12 becomes 36 to 150.
    getXAxis().setRange (document.getParameter (ids::pitch[0]).getNormalisableRange().getRange() + semitones);
}

void CursorArea::showGlobalGain (float decibels)
{
    getSecondYAxis().setNormalisableRange (
        axes::shifted (document.getParameter (ids::gain[0]).getNormalisableRange(), decibels));
}
} // namespace kiv::band
