/*
 * Declares the unit's parameters and the table through which it is created. makeParameters()
 * builds the two ratios first, since every shifter's pitch or delay refers to one of them, then
 * adds the globals, the shifters and finally the ratios themselves. Ranges are given as start,
 * end, step and skew; a skew below 1 gives more of the travel to the low values, one above 1 to
 * the high values.
 */
#include "units/pitch/Description.h"

#include "core/parameters/ActiveParameter.h"
#include "core/parameters/CombinedTexts.h"
#include "units/pitch/Editor.h"
#include "units/pitch/Processor.h"
#include "widgets/Icons.h"

namespace kiv::pitch
{
namespace
{
using Range = juce::NormalisableRange<float>;
using Percent = PercentTrait<ModulatedFloatParameter>;
using Ratio = RatioTrait<ModulatedFloatParameter>;
using Time = TimeTrait<ModulatedFloatParameter>;

constexpr float smoothingSeconds = 0.01f;
constexpr float pitchSmoothingSeconds = 0.005f;
constexpr float noSmoothing = 0.0f;

FloatParameter& addGain (ParameterLayout& layout, const juce::Identifier& id, const juce::String& text)
{
    // The skew of 4 spends most of the travel near the top: halfway lies at about -9 dB, and 0 dB
    // at about 68% of the way.
    return layout.add (makeGainParameter (id, text, { -120.0f, 12.0f, 0.0f, 4.0f }, 0.0f, smoothingSeconds, 0.0f));
}

void addGlobals (ParameterLayout& layout)
{
    addGain (layout, ids::globalGain, "Global gain of all pitch shifters");
    // Halfway along its travel the window is about 0.13 s, as the skew of 0.25 raises the position
    // to the fourth power.
    layout.add<Time> (ids::window, "Window", "Duration of the pitch-shifted grains", Range (0.004f, 2.0f, 0.0f, 0.25f),
                      0.05f, noSmoothing);
    layout.add<Percent> (ids::mix, "Mix", "Crossfades between the dry (0%) and the wet signal (100%)", 0.5f,
                         smoothingSeconds);
    layout.add<Percent> (ids::feedback, "Feedback",
                         "How much of each pitch shifter's output is reinjected into its input", 0.0f,
                         smoothingSeconds);

    layout.add<Percent> (
        ids::spread, "Spread",
        "Channel-locality of each pitch shifter. At 0%, each pitch shifter processes only the channels it is assigned "
        "to; at 100 %, all pitch shifters process all channels in parallel (multi-mono).",
        0.5f, smoothingSeconds);

    layout.add<Percent> (ids::detection, "Detect",
                         "Precision of the correlation detection. At 100%, grains are slightly shifted to better match "
                         "each other, resulting in a more natural pitch shift. At 0%, this correction is disabled, "
                         "resulting in an amplitude modulation-type effect.",
                         1.0f, noSmoothing);

    layout.add<Percent> (ids::rotate, "Rotate",
                         "Rotates the channels in the feedback path. At 0%, each channel's feedback paths is "
                         "completely independent; at 100%, each channel feeds back into its successor and the last one "
                         "feeds back into the first, resulting in a generalized ping-pong delay-like effect.",
                         0.0f, noSmoothing);

    layout.add<ModulatedBoolParameter> (
        ids::globalFreeze, "Freeze", "Inverts the Freeze state of all pitch shifters (see local **Freeze** parameter)",
        false);
}

// The new parameters keep referring to the rate and the delay ratio, so both must live as long as
// the layout's parameters. The index must be below numShifters.
void addShifter (ParameterLayout& layout, size_t index, const FloatParameter& rate, const FloatParameter& delayRatio)
{
    layout.add<ModulatedBoolParameter> (
        ids::freeze[index], "Freeze",
        "Stops feeding audio into this pitch shifter buffer, and read current content in-place.", false);

    // Added before the parameters it governs, and linked to them at the end, when all of them
    // exist.
    auto& active = layout.add<ActiveParameter> (ids::active[index], "Active",
                                                "Shifter " + juce::String (index + 1) + " Active", false);

    // The last argument of the range makes the skew symmetric about 0, which gives small intervals
    // finer control: halfway from the centre to the upper end is about 7.6 semitones, not 12.
    auto& pitch = layout.add<WithRelativePitchParameterMultipliedByRate<SemitonesTrait<ModulatedFloatParameter>>> (
        rate, ids::pitch[index], "Pitch",
        "Pitch shifting amount. Sets the grains playback rate relative to normal rate.",
        Range (-24.0f, 24.0f, 0.0f, 0.6f, true), 0.0f, pitchSmoothingSeconds, true);

    // Halfway along its travel the delay is 1.25 s, a quarter of the range, because of the skew of
    // 0.5.
    auto& delay =
        layout.add<WithParameterMultiplied<Time>> (delayRatio, ids::delay[index], "Delay", "Pitch shifter delay time",
                                                   Range (0.0f, 5.0f, 0.0f, 0.5f), 0.0f, noSmoothing);

    active.link (&addGain (layout, ids::gain[index], "Pitch shifter gain"), &pitch, &delay);
}
} // namespace

ParameterLayout makeParameters()
{
    // Held outside the layout for now: the shifters need a reference to it, yet it is added after
    // them.
    auto rate = std::make_unique<Ratio> (
        ids::rate, "Rate", "Scales all pitches by the given ratio. Negative ratios mean reverse grain playback.",
        Range (-2.0f, 4.0f), 1.0f, noSmoothing, 1.0f, std::vector { -1.0f });

    auto delayRatio = std::make_unique<Ratio> (ids::delayRatio, "Delay Ratio", "Scales all delays by the given ratio.",
                                               Range (0.0f, 2.0f), 1.0f, noSmoothing, 1.0f);

    ParameterLayout layout;
    addGlobals (layout);

    for (size_t index = 0; index < numShifters; ++index)
        addShifter (layout, index, *rate, *delayRatio);

    // Moving the pointer hands over ownership but leaves the parameter at its address, so the
    // references held by the shifters stay valid. Neither variable may be used after this.
    layout.add (std::move (rate));
    layout.add (std::move (delayRatio));
    return layout;
}

// The extern declaration in the header gives this constant external linkage; without it, a const
// at namespace scope would be private to this source file. The factories are named, not called, so
// nothing is built until someone uses the table.
const ModuleDescription description {
    .identifier = ids::type,
    .displayName = "KIV Pitch",
    .description =
        "Bank of granular pitch shifting delays with waveform similarity detection and buffer freezing feature",
    .makeIcon = icons::pitch,
    .makeParameters = makeParameters,
    .isBusesLayoutSupported = hasMatchingChannels,
    .createProcessor = createProcessorOf<Processor>,
    .defaultAspectRatio = 0.9f,
    .minimumEditorBounds = { 150, 150 },
    .maximumEditorBounds = { 4000, 3000 },
    .createEditor = createEditorOf<Editor, Processor>,
};
} // namespace kiv::pitch
