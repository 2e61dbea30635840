/*
 * Describes the player to the rest of the program: its parameters, its properties, and the
 * functions that make its processor and editor. makeParameters fills the layout group by group,
 * then playhead by playhead. The rate is made first, because the pitch of each playhead refers to
 * it, yet it is added last. PlayheadReaders and the editor later find the parameters by the
 * identifiers used here.
 */
#include "units/play/Description.h"

#include "core/parameters/ActiveParameter.h"
#include "core/parameters/CombinedTexts.h"
#include "units/play/Editor.h"
#include "units/play/Processor.h"
#include "widgets/Icons.h"

namespace kiv::play
{
namespace
{
using Range = juce::NormalisableRange<float>;
using Percent = PercentTrait<ModulatedFloatParameter>;

constexpr float smoothingSeconds = 0.01f;
// For the region and its envelope. PlayheadReaders compares their values as one set, so a ramp
// would have the region built anew at every block of it.
constexpr float unsmoothed = 0.0f;

FloatParameter& addGain (ParameterLayout& layout, const juce::Identifier& id, const juce::String& text)
{
    // The range is given as start, end, step and skew. With a skew of 4 the middle of the travel
    // is -120 + 132 * 0.5^(1/4), about -9 dB, so the upper half covers just the last 21 dB.
    return layout.add (makeGainParameter (id, text, { -120.0f, 12.0f, 0.0f, 4.0f }, 0.0f, smoothingSeconds, 0.0f));
}

void addTransport (ParameterLayout& layout)
{
    layout.add<ModulatedBoolParameter> (ids::loop, "Loop",
                                        "When toggled on, playback loops until paused. When toggled off, the region "
                                        "plays once until Play/Pause is toggled another time.",
                                        true);
    // Off here and off at a playhead compare as equal in PlayheadReaders, so nothing plays until
    // one of the switches is toggled.
    layout.add<ModulatedBoolParameter> (ids::globalPlay, "Play",
                                        "Global transport state. Toggles playback of all playheads", false);
    layout.add<ModulatedBoolParameter> (ids::record, "Record", "Record input into a temporary buffer", false);
}

void addOutput (ParameterLayout& layout)
{
    addGain (layout, ids::globalGain, "Output gain of all playheads");
    layout.add<Percent> (ids::mix, "Mix", "Crossfades between the input signal (0%) and the playheads signal (100%)",
                         0.5f, smoothingSeconds);
    // CursorArea colours the cursors by this value too.
    layout.add<Percent> (ids::spread, "Spread",
                         "Channel-locality of each playhead. At 0%, each playhead reads only the channels it is "
                         "assigned to; at 100%, each playhead reads all channels in parallel (multi-mono).",
                         0.5f, smoothingSeconds);
}

void addRegion (ParameterLayout& layout)
{
    // The two defaults together take in the whole sample: for one of 10 s the centre is at 5 s and
    // the length is 10 s.
    layout.add<Percent> (ids::regionPosition, "Position", "Center position of the playback region.", 0.5f, unsmoothed);
    layout.add<Percent> (ids::regionDuration, "Duration",
                         "Duration of the playback region in percentage of the total file length.", 1.0f, unsmoothed,
                         0.5f);
}

void addEnvelope (ParameterLayout& layout)
{
    layout.add<Percent> (
        ids::fade, "Fade",
        "Combined length of the fade-in and fade-out envelope. In loop mode it determines the cross fade time.", 0.0f,
        unsmoothed);
    // Held in seconds. PlayheadReaders multiplies it by the sample rate, so the default of 0.01
    // comes to 480 samples at 48 kHz.
    layout.add<TimeTrait<ModulatedFloatParameter>> (
        ids::declick, "Declick",
        "Minimum time of any fades. A value of 0 allows clicks; anything above smoothly fades any transition: start, "
        "stop, (cross-)fade.",
        Range (0.0f, 0.1f), 0.01f, unsmoothed);
    layout.add<BipolarPercentTrait<ModulatedFloatParameter>> (
        ids::slant, "Slant", "Ratio of time spent fading in vs. fading out", 0.0f, unsmoothed);
    layout.add<Percent> (ids::easing, "Ease", "Easing curve of the applied fades, from linear (0%), to abrupt (100%)",
                         0.0f, unsmoothed);
}

void addPlayhead (ParameterLayout& layout, size_t index, const FloatParameter& rate)
{
    const juce::String number (index + 1);

    layout.add<ModulatedBoolParameter> (
        ids::play[index], "Play " + number,
        "Playhead " + number + " playback state. If global playback is enabled, this control is inverted.", false);

    // Only the first playhead starts out active.
    auto& active = layout.add<ActiveParameter> (ids::active[index], "Active " + number,
                                                "Playhead " + number + " active", index == 0);

    auto& start = layout.add<Percent> (ids::start[index], "Start",
                                       "Playhead position after it ended playing, or the Stop button was pressed.",
                                       0.0f, 0.05f, 1.0f, juce::Range (-0.5f, 1.5f), 0.0f, std::vector { 1.0f });

    auto& pitch = layout.add<WithRelativePitchParameterMultipliedByRate<SemitonesTrait<ModulatedFloatParameter>>> (
        rate, ids::pitch[index], "Pitch", "Playhead playback speed, in semitones relative to nominal file speed.",
        Range (-24.0f, 24.0f), 0.0f, 0.005f, true);

    active.link (&addGain (layout, ids::gain[index], "Playhead output gain"), &start, &pitch);
}
} // namespace

ParameterLayout makeParameters()
{
    auto rate = std::make_unique<RatioTrait<ModulatedFloatParameter>> (
        ids::rate, "Rate", "Playback speed, relative to nominal file speed. Negative means reverse.",
        Range (-2.0f, 2.0f), 1.0f, smoothingSeconds, 0.0f, std::vector { 1.0f, -1.0f });

    ParameterLayout layout;
    addTransport (layout);
    addOutput (layout);
    addRegion (layout);
    addEnvelope (layout);

    for (size_t index = 0; index < numPlayheads; ++index)
        addPlayhead (layout, index, *rate);

    // Moving the pointer leaves the parameter where it is in memory, so the references given to
    // the pitches still hold. This has to come after the loop, as rate is null from here on.
    layout.add (std::move (rate));
    return layout;
}

Properties makeProperties()
{
    return { { ids::source, juce::String() }, { ids::visibleRange, 0.0 }, { ids::visibleOffset, 0.0 } };
}

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be visible in this file alone. The excluded identifiers are the two that
// hold the view of the sample, not its path.
const ModuleDescription description {
    .identifier = ids::type,
    .displayName = "KIV Play",
    .description = "Audio file player with multiple playheads, variable speed, looping features and adjustable "
                   "crossfading envelope",
    .makeIcon = icons::play,
    .makeParameters = makeParameters,
    .makeProperties = makeProperties,
    .excludedIdentifiers = { ids::visibleRange, ids::visibleOffset },
    .isBusesLayoutSupported = hasMatchingChannels,
    .createProcessor = [] (ProcessorSettings settings, Document& document, const juce::File& patchFile)
    { return std::make_unique<Processor> (settings, document, patchFile); },
    .defaultAspectRatio = 1.0f,
    .minimumEditorBounds = { 200, 150 },
    .maximumEditorBounds = { 4000, 3000 },
    .createEditor = createEditorOf<Editor, Processor>,
};
} // namespace kiv::play
