/*
 * Lets the user place the playheads as cursors over the picture of the sample, with a pitch axis,
 * a quantize button and a rate slider. Parameter changes come in through parameterListener and
 * recolour the cursors or move the pitch axis. Sources come in through the processor, and
 * sourceChanged then replaces the visualization and lays everything out again.
 */
#include "units/play/CursorArea.h"

#include "core/text/Formatting.h"
#include "widgets/Icons.h"
#include "widgets/layout/ResponsiveDesign.h"
#include "widgets/voices/Axes.h"
#include "widgets/voices/Quantize.h"

namespace kiv::play
{
namespace
{
constexpr float slowestAudibleRate = 1.0e-4f;

constexpr int lowestContainerWithControls = 226;
constexpr int controlSize = 25, controlMargin = 10, rateSliderIndent = 20, tallestRateSlider = 180;

juce::OwnedArray<Cursor> makePlayheadCursors (Processor& processor)
{
    const auto makeCursor = [&] (size_t index)
    {
        auto& playhead = processor.player.playheads[index];
        const SatelliteButton::Description playButton { .document = &processor.document,
                                                        .parameterId = ids::play[index],
                                                        .state = &playhead.playSwitch,
                                                        .notifier = &playhead.transportNotifier,
                                                        .makeOffImage = icons::playCircled,
                                                        .makeOnImage = icons::pauseCircled };

        return std::make_unique<Cursor> (Cursor::Settings {}, processor.document, ids::start[index], ids::pitch[index],
                                         ids::gain[index], ids::active[index], playButton);
    };

    return makeCursors (numPlayheads, "Playhead", makeCursor);
}

juce::String semitonesToText (float semitones)
{
    // The sign is written by hand because the number is formatted from its absolute value: 7 gets
    // a plus, -7 a minus and 0 neither.
    const juce::String sign (semitones > 0.0f ? "+" : (semitones < 0.0f ? "-" : ""));
    return sign + formatWithFewestDecimals (std::abs (semitones), 1, 0.0f) + " st";
}
} // namespace

// The cursors are declared ahead of the processor and document references, so they are built from
// owner. The parameterListener comes last, as its callbacks use the cursors and the graduation.
CursorArea::CursorArea (Processor& owner, const ChannelInfos& channels)
    : cursors (owner.document, makePlayheadCursors (owner), &channels),
      processor (owner),
      document (owner.document),
      pitchGraduation (axes::vertical ({ 2, 6, 12 }, 35.0f, semitonesToText)),
      parameterListener (document, { { ids::spread, [this] (float) { updateCursorColours(); } },
                                     { ids::rate, [this] (float) { updatePitchAxis(); } } })
{
    pitchGraduation.setBufferedToImage (true);
    addChildComponent (pitchGraduation);
    addChildComponent (pitchIndicator);
    addAndMakeVisible (cursors);

    for (auto* cursor : cursors)
        cursor->addListener (this);

    cursors.addAndMakeVisible (quantizeButton);
    cursors.addAndMakeVisible (rateSlider);

    quantizeButton.onClick = [this]
    {
        // The pitches are heard shifted by the rate, so quantizing is given the transposition too.
        // Close to a standstill there is none, and a click does nothing.
        if (const auto transposition = getTransposition())
            quantizePitches (document, ids::pitch, *transposition);
    };

    processor.addListener (this);

    // An area that had been open when the take began would have been told that the source is gone.
    if (processor.recorder.isRecording())
        visualization.reset();
}

CursorArea::~CursorArea()
{
    processor.removeListener (this);

    for (auto* cursor : cursors)
        cursor->removeListener (this);
}

void CursorArea::updateCursorColours()
{
    cursors.colourByChannels (document.getParameter (ids::spread).getRealValue());
}

std::optional<float> CursorArea::getTransposition() const
{
    const auto speed = std::abs (document.getParameter (ids::rate).getRealValue());
    // The logarithm has no finite value at 0, hence the threshold. The sign is dropped because
    // reverse playback keeps the pitch: rates of 2 and -2 both give 12, and 0.5 gives -12.
    return speed < slowestAudibleRate ? std::nullopt : std::optional (12.0f * std::log2 (speed));
}

void CursorArea::updatePitchAxis()
{
    const auto transposition = getTransposition();
    pitchGraduation.setVisible (transposition.has_value());

    if (transposition)
        pitchGraduation.setNormalisableRange (
            axes::shifted (document.getParameter (ids::pitch[0]).getNormalisableRange(), *transposition));
}

void CursorArea::sourceChanged (const std::shared_ptr<Source>& source)
{
    visualization = source != nullptr ? std::make_unique<Visualization> (processor, source, cursors) : nullptr;
    // JUCE ignores a null child here. Z-order 0 puts the picture behind the graduation and the
    // cursors.
    addAndMakeVisible (visualization.get(), 0);
    // A new visualization has no size until this call.
    resized();
}

void CursorArea::resized()
{
    cursors.setBounds (getLocalBounds());

    // The cursors fill this area from its top left corner, so the field fits their children as
    // well as this component's own. Their bounds have to be set before it is read.
    const auto field = cursors.getValueArea();
    pitchGraduation.setBounds (field);

    if (visualization != nullptr)
        visualization->setBounds (field);

    layOutControls (field);
}

void CursorArea::layOutControls (juce::Rectangle<int> field)
{
    if (ResponsiveDesign::getContainerHeight (*this) < lowestContainerWithControls)
    {
        const auto nothing = getLocalBounds().withSizeKeepingCentre (0, 0);
        quantizeButton.setBounds (nothing);
        rateSlider.setBounds (nothing);
        return;
    }

    auto area = field.reduced (controlMargin);
    quantizeButton.setBounds (area.withSize (controlSize, controlSize));

    area.removeFromRight (rateSliderIndent);
    const auto column = area.removeFromRight (controlSize);
    // Seven eighths of the column, up to the limit: a height of 160 gives 140, while 240 would
    // give 210 and gets 180.
    rateSlider.setBounds (
        column.withSizeKeepingCentre (column.getWidth(), std::min (tallestRateSlider, 7 * column.getHeight() / 8)));
}
} // namespace kiv::play
