/*
 * Defines the unit's parameters with their ranges, defaults and texts, and the module description
 * that names the functions creating parameters, properties, processor and editor. makeParameters
 * first creates the transposition, delay scale and speed, because the delay and cutoff of each tap
 * refer to them, and hands them to the layout after the taps. Skews below 1 give the small values
 * more of a slider's travel, while the gains' skew of 4 favours the loud end.
 */
#include "units/time/Description.h"

#include "core/parameters/CombinedTexts.h"
#include "units/time/Editor.h"
#include "units/time/Processor.h"
#include "widgets/Icons.h"

namespace kiv::time
{
namespace
{
using Range = juce::NormalisableRange<float>;
using Percent = PercentTrait<ModulatedFloatParameter>;
using Ratio = RatioTrait<ModulatedFloatParameter>;
using Time = TimeTrait<ModulatedFloatParameter>;

constexpr float smoothingSeconds = 0.01f;
constexpr float delaySmoothingSeconds = 0.04f;
constexpr float cutoffSmoothingSeconds = 0.005f;

/** The unit-wide parameters that the texts of each tap take into account. */
struct Partners
{
    const FloatParameter& transposition;
    const FloatParameter& delayScale;
    const FloatParameter& speed;
};

// Halfway along the travel the gain is about -9 dB, and 0 dB sits at about 68 %. The returned
// reference lets addTap link the parameter.
FloatParameter& addGain (ParameterLayout& layout, const juce::Identifier& id, const juce::String& description)
{
    return layout.add (
        makeGainParameter (id, description, { -120.0f, 12.0f, 0.0f, 4.0f }, 0.0f, smoothingSeconds, 0.0f));
}

void addOutput (ParameterLayout& layout)
{
    layout.add (makeMixParameter (ids::mix, 0.5f, smoothingSeconds));

    layout.add<Percent> (ids::spread, "Spread",
                         "Channel-locality of each tap. At 0%, each tap outputs only on the channels it is assigned "
                         "to; at 100%, each tap plays all channels in parallel (multi-mono).",
                         0.5f, smoothingSeconds);

    addGain (layout, ids::globalGain, "Global gain of all taps");
}

void addCharacter (ParameterLayout& layout)
{
    // The range goes to 150 %, where the loop can gain level at each pass until the soft clipping
    // in Delay holds it.
    layout.add<Percent> (ids::feedback, "Feedback",
                         "Amount of the sum of all taps that is fed back into the input. Careful: with several taps, "
                         "may bloom and provoke loud sounds (even under 100%).",
                         0.0f, smoothingSeconds, 1.0f, juce::Range (0.0f, 1.5f), 1.0f);

    // A skew of 0.25 puts 3.125 at the middle of the travel. FilteredTap adds a small minimum to
    // the value, so even 0 gives a Q that can be divided by.
    layout.add<ModulatedFloatParameter> (
        ids::filterResonance, "Bandpass",
        "How much band-pass filtering is applied to each tap. The bigger this value, the more resonance (or Q-factor) "
        "the band-pass filter has. 0 means no filtering at all.",
        Range (0.0f, 50.0f, 0.0f, 0.25f), 0.0f, smoothingSeconds,
        [] (float resonance) { return formatWithFewestDecimals (resonance, 2, 0.0f); }, parseNumber);

    layout.add<Percent> (ids::rotate, "Rotate",
                         "Rotates the channels in the feedback path. At 0%, each channel feeds back into itself; at "
                         "100%, each channel feeds back into the next one, and the last one feeds back into the first, "
                         "resulting in a generalized ping-pong delay-like effect.",
                         0.0f, smoothingSeconds);

    layout.add<Time> (ids::crossfadeTime, "Crossfade time",
                      "Duration of the tap's playback grains. When >0, a change in delay time will result in a "
                      "crossfade, hence no repitch; at 0, grains are so small that playback is continuous, which "
                      "repitches the input when delay time is changed.",
                      Range (0.0f, 0.2f, 0.0f, 0.25f), 0.0f, smoothingSeconds);
}

void addTap (ParameterLayout& layout, size_t index, const Partners& partners)
{
    const auto tap = "Tap " + juce::String (index + 1);

    auto& active = layout.add<ActiveParameter> (ids::active[index], "Active", tap + " Active", false);

    // The text shows real time: a delay of 0.5 s with a scale of 2 at half speed reads as 2 s,
    // while the parameter itself stays at 0.5.
    auto& delay = layout.add<WithParameterMultiplied<WithParameterDivided<Time>>> (
        partners.delayScale, partners.speed, ids::delay[index], "Delay", tap + " delay time",
        Range (0.0f, maxTapDelaySeconds), 0.0f, delaySmoothingSeconds);

    // Cutoff and transposition are both in semitones, so they simply add up: 102 with a
    // transposition of -12 is heard at 90, an octave lower.
    auto& cutoff = layout.add<WithParameterAdded<PitchTrait<ModulatedFloatParameter>>> (
        partners.transposition, ids::cutoff[index], "Cutoff", tap + " band-pass filter cutoff frequency",
        Range (24.0f, 138.0f), 102.0f, cutoffSmoothingSeconds);

    active.link (&addGain (layout, ids::gain[index], tap + " gain"), &cutoff, &delay);
}
} // namespace

ParameterLayout makeParameters()
{
    auto transposition = std::make_unique<SemitonesTrait<ModulatedFloatParameter>> (
        ids::transposition, "Transposition", "Transposes the cutoff frequencies of all taps",
        Range (-36.0f, 36.0f, 0.01f), 0.0f, smoothingSeconds, true);

    // With a skew of a third, a ratio of 1 lies at the middle of the travel: 8 * 0.5 * 0.5 * 0.5 =
    // 1.
    auto delayScale =
        std::make_unique<Ratio> (ids::delayScale, "Delay scale", "Ratio by which all delay times are scaled",
                                 Range (0.0f, maxDelayScale, 0.0f, 0.3333f), 1.0f, delaySmoothingSeconds, 1.0f);

    // At 0 the tape stands still, so code that divides by the speed has to handle that case.
    auto speed =
        std::make_unique<Ratio> (ids::transportSpeed, "Speed",
                                 "Transport speed, or how fast the digital \"tape\" is moving. Affects the speed at "
                                 "which the input audio is written to the buffer, as well as the read speed.",
                                 Range (0.0f, 1.0f, 0.0f, 0.5f), 1.0f, smoothingSeconds);

    ParameterLayout layout;
    addOutput (layout);
    addCharacter (layout);

    for (size_t index = 0; index < numTaps; ++index)
        addTap (layout, index, { *transposition, *delayScale, *speed });

    // Moving the pointers leaves the parameters at their addresses, so the references given to the
    // taps stay valid.
    layout.add (std::move (transposition));
    layout.add (std::move (delayScale));
    layout.add (std::move (speed));
    return layout;
}

Properties makeProperties() { return { { ids::yAxis, yAxisGain } }; }

// The extern declaration in the header gives this constant external linkage; without it, a const
// at namespace scope would be local to this source.
const ModuleDescription description {
    .identifier = ids::type,
    .displayName = "KIV Time",
    .description =
        "Multi-tap delay with variable transport speed, granular playback, and per-tap output bandpass filters",
    .makeIcon = icons::time,
    .makeParameters = makeParameters,
    .makeProperties = makeProperties,
    .isBusesLayoutSupported = hasMatchingChannels,
    .createProcessor = createProcessorOf<Processor>,
    .defaultAspectRatio = 0.9f,
    .minimumEditorBounds = { 150, 150 },
    .maximumEditorBounds = { 4000, 3000 },
    .createEditor = createEditorOf<Editor, Processor>,
};
} // namespace kiv::time
