/*
 * Builds the field of voice cursors, with pitch across and spread or gain upwards, and lays the
 * generators' level displays over the same coordinates. Changes of ratio, global spread and global
 * gain arrive through the parameter listener, which recomputes the range of the matching axis. The
 * pitch and spread ranges also go to each level visualizer, so that displays and axes agree.
 */
#include "units/gen/CursorArea.h"

#include "core/MakeArray.h"
#include "core/dsp/Notes.h"
#include "core/text/Formatting.h"
#include "widgets/voices/Axes.h"
#include "widgets/voices/Quantize.h"

namespace kiv::gen
{
namespace
{
axes::Settings makeSpreadAxis()
{
    // The axis runs over the stored fraction and only its text is scaled, so 0.25 reads as 25%.
    auto axis = axes::vertical ({ 2, 5, 10 }, 100.0f, [] (float spread)
                                { return formatWithFewestDecimals (100.0f * spread, 0, 0.0f) + "%"; });
    axis.includeFirst = axis.includeLast = true;
    // Global spread can shift the axis past these ends, but ActualParameters clamps the sum to 0
    // to 1.
    axis.visibleStart = 0.0f;
    axis.visibleEnd = 1.0f;
    return axis;
}

// The second field swaps spread and gain, so the one that is off the vertical axis is still passed
// to its cursors.
VoiceArea::Settings makeSettings (Document& document)
{
    return { .cursors = makeVoiceCursors (document, "Generator", ids::frequency, ids::spread, ids::gain, ids::active),
             .xAxis = axes::pitch ({ 2, 6, 12 }, 30.0f),
             .yAxis = makeSpreadAxis(),
             .secondField = VoiceArea::SecondField { makeVoiceCursors (document, "Generator", ids::frequency, ids::gain,
                                                                       ids::spread, ids::active),
                                                     axes::gain (40.0f),
                                                     { ids::yAxis, "Spread", "Gain" } },
             .spread = ids::globalSpread,
             .voiceSpreads = ids::spread,
             .containerHeightForControls = 251 };
}
} // namespace

// The visualizers are handed glowRepaints while they are built, so it has to stay declared before
// them.
CursorArea::CursorArea (Processor& processor, const ChannelInfos& channels)
    : VoiceArea (processor.document, channels, makeSettings (processor.document)),
      levelVisualizers (
          makeArray<numGenerators> ([&] (size_t index) { return LevelVisualizer (index, processor, glowRepaints); })),
      parameterListener (document, { { ids::ratio, [this] (float ratio) { showRatio (ratio); } },
                                     { ids::globalSpread, [this] (float value) { showGlobalSpread (value); } },
                                     { ids::globalGain, [this] (float decibels) { showGlobalGain (decibels); } } })
{
    for (auto& visualizer : levelVisualizers)
        addDisplay (visualizer, visualizer.isVisible());

    addControl (ratioSlider);
    addControl (quantizeButton);
    quantizeButton.onClick = [this] { quantizePitches (document, ids::frequency); };
    refresh();
}

void CursorArea::layOutControls()
{
    constexpr int selectorWidth = 76, rowWidthForSelector = 308;

    auto row = getLocalBounds().reduced (controlMargin).removeFromTop (controlSize);
    // The slider and the button read the full row, so they come before the selector is cut from
    // it. At a width of 308 the slider ends at 231 and the selector starts at 232, so they just
    // miss each other.
    ratioSlider.setBounds (row.reduced (row.getWidth() / 4, 0));
    quantizeButton.setBounds (row.withSize (controlSize, controlSize));
    yAxisSelector->setBounds (row.removeFromRight (row.getWidth() >= rowWidthForSelector ? selectorWidth : 0));
}

void CursorArea::shownFieldChanged()
{
    for (auto& visualizer : levelVisualizers)
        visualizer.setShowsGain (showsSecondField());
}

void CursorArea::showRatio (float ratio)
{
    // Keeps the ends finite at a ratio of 0.
    constexpr auto lowestHertz = 0.00001f;

    auto range = document.getParameter (ids::frequency[0]).getNormalisableRange();

    // The ratio multiplies hertz, not notes: a ratio of 2 moves the ends by an octave, from 24 and
    // 132 to about 36 and 144.
    for (auto* note : { &range.start, &range.end })
        *note = hertzToNote (noteToHertz (*note) * ratio + lowestHertz);

    getXAxis().setNormalisableRange (range);

    for (auto& visualizer : levelVisualizers)
        visualizer.setPitchRange (range);
}

void CursorArea::showGlobalSpread (float globalSpread)
{
    // With a global spread of 0.5, a cursor whose own spread is 0.25 stands at 75%. The first
    // generator's range serves for all, since addGenerator gives each the same one.
    const auto range = axes::shifted (document.getParameter (ids::spread[0]).getNormalisableRange(), globalSpread);
    getYAxis().setNormalisableRange (range);

    for (auto& visualizer : levelVisualizers)
        visualizer.setSpreadRange (range);
}

void CursorArea::showGlobalGain (float decibels)
{
    axes::showGainRange (getSecondYAxis(),
                         axes::shifted (document.getParameter (ids::gain[0]).getNormalisableRange(), decibels));
}
} // namespace kiv::gen
