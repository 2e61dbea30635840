/*
 * Declares the unit's parameters, with their texts, ranges and smoothing, and the description that
 * ties them to its processor and editor. makeParameters creates the ratio and the global spread
 * first, because each generator's pitch and spread parameters take a reference to them. Ownership
 * of both passes to the layout at the end. Other code finds the parameters through the identifiers
 * in Description.h, some of which are composed by makeWaveshapeIdentifiers here.
 */
#include "units/gen/Description.h"

#include "core/parameters/ActiveParameter.h"
#include "core/parameters/CombinedTexts.h"
#include "units/gen/Editor.h"
#include "widgets/Icons.h"

namespace kiv::gen
{
namespace
{
using Range = juce::NormalisableRange<float>;
using Percent = PercentTrait<ModulatedFloatParameter>;
using BipolarPercent = BipolarPercentTrait<ModulatedFloatParameter>;
using Gain = GainTrait<ModulatedFloatParameter>;

constexpr float smoothingSeconds = 0.01f;
// The bottom of every gain range here, and the default of the waveshapes that start out silent.
constexpr float silentDecibels = -120.0f;

void addFollower (ParameterLayout& layout)
{
    // The sign picks the mode and the square gives the depth: -50% means ducking at a depth of
    // 0.25. At exactly 0 the follower is skipped and the gain is 1.
    layout.add<BipolarPercent> (
        ids::envelopeFollow, "Follow",
        "At 0%, all generators are constantly on. At positive values (Follow), each generator gain follows "
        "more-and-more the amplitude envelope of the input signal. At negative values (Duck), each generator gain is "
        "reduced more-and-more when the envelope of the input signal increases.",
        0.0f, smoothingSeconds);

    // The lower end must stay above 0, because the follower divides by this value and by its
    // square. The skew of 0.25 favours low values: the middle of the travel is 0.005 + 31.995 /
    // 16, about 2.
    layout.add<ModulatedFloatParameter> (
        ids::bandwidth, "Select",
        "Frequency selectivity of the input envelope follower. How much each generator envelope follower "
        "listens only to frequencies close to that of this generator. This value is the Q factor of a "
        "band-pass filter applied to the input before envelope-following.",
        Range (0.005f, 32.0f, 0.0f, 0.25f), 0.005f, smoothingSeconds,
        [] (float q) { return formatWithFewestDecimals (q, 2, 0.0f); });

    // Zero is a valid time: its reciprocal is infinite, and getSmoothingCoefficient caps the
    // result at 1.
    layout.add<TimeTrait<ModulatedFloatParameter>> (
        ids::reactivity, "React",
        "Envelope follower reactivity, or time it takes for the envelope follower to rise or fall "
        "when the input's gain envelope rises or fall. At 0s, it reacts instantly, resulting in "
        "ring modulation-type effects.",
        Range (0.0f, 3.0f, 0.0f, 0.25f), 0.1f, 0.0f);
}

void addWaveshape (ParameterLayout& layout, size_t shape)
{
    const juce::String name (waveshapes[shape].name);

    layout.add<Percent> (ids::shapeMorph[shape], name + " timbre", waveshapes[shape].description, 0.0f,
                         smoothingSeconds);
    // A skew above 1 favours the loud end: the middle of the travel is about -11 dB. Only the sine
    // starts at full level, so a generator switched on with the defaults plays a sine.
    layout.add<Gain> (ids::shapeGain[shape], name + " gain", "Gain of the " + name + " oscillator",
                      Range (silentDecibels, 0.0f, 0.0f, 7.0f), shape == Waveshape::sine ? 0.0f : silentDecibels,
                      smoothingSeconds);
}

void addGenerator (ParameterLayout& layout, size_t index, const FloatParameter& ratio,
                   const FloatParameter& globalSpread)
{
    auto& active = layout.add<ActiveParameter> (ids::active[index], "Active",
                                                "Generator " + juce::String (index + 1) + " Active", false);

    // The range is in note numbers, where 69 is the A at 440 Hz.
    auto& pitch = layout.add<WithAbsolutePitchParameterMultipliedByRate<PitchTrait<ModulatedFloatParameter>>> (
        ratio, ids::frequency[index], "Pitch", "Pitch of the generator", Range (24.0f, 132.0f), 69.0f,
        smoothingSeconds);

    // The local spread is bipolar so that it can also take away from the global one: -0.25 under a
    // global 0.5 gives 0.25.
    auto& spread = layout.add<WithParameterAdded<BipolarPercent>> (
        globalSpread, ids::spread[index], "Spread",
        "Channel-locality of the generator. At 0%, the generator outputs only to the channels it is assigned to; at "
        "100%, the generator outputs on all channels.",
        0.0f, smoothingSeconds);

    auto& gain = layout.add<Gain> (ids::gain[index], "Gain", "Individual gain of the generator",
                                   Range (silentDecibels, 0.0f, 0.0f, 6.0f), -12.0f, smoothingSeconds);

    // The switch is added first but linked last, since the three parameters it points to must
    // exist by then.
    active.link (&gain, &pitch, &spread);
}
} // namespace

// The inline constants in Description.h call this during static initialization, so whatever it
// reads must be ready by then.
PerWaveshape<juce::Identifier> makeWaveshapeIdentifiers (const juce::String& prefix)
{
    PerWaveshape<juce::Identifier> identifiers;

    for (size_t shape = 0; shape < numWaveshapes; ++shape)
        identifiers[shape] = prefix + waveshapes[shape].identifier;

    return identifiers;
}

ParameterLayout makeParameters()
{
    // Held by unique_ptr so that the object keeps its address when ownership moves, which keeps
    // the generators' references valid. With this range and skew the middle of the slider is 16 /
    // 16 = 1, the default.
    auto ratio = std::make_unique<RatioTrait<ModulatedFloatParameter>> (
        ids::ratio, "Ratio", "Ratio by which all generator's frequencies are multiplied.",
        Range (0.0f, 16.0f, 0.0f, 0.25f), 1.0f, smoothingSeconds, 1.0f);

    auto globalSpread = std::make_unique<Percent> (
        ids::globalSpread, "Spread",
        "Global channel-locality of all generators. This value is added to the local **Spread** of each generator.",
        0.5f, smoothingSeconds);

    ParameterLayout layout;
    layout.add<Percent> (ids::mix, "Mix", "Crossfades between the input signal (0%) and the oscillators signal (100%)",
                         0.5f, smoothingSeconds);
    addFollower (layout);
    layout.add (makeGainParameter (ids::globalGain, "Output gain of each generator",
                                   { silentDecibels, 12.0f, 0.0f, 4.0f }, 0.0f, smoothingSeconds, 0.0f));

    for (size_t shape = 0; shape < numWaveshapes; ++shape)
        addWaveshape (layout, shape);

    for (size_t index = 0; index < numGenerators; ++index)
        addGenerator (layout, index, *ratio, *globalSpread);

    // These moves leave the pointers null, so they must follow the loop that dereferences them.
    layout.add (std::move (ratio));
    layout.add (std::move (globalSpread));
    return layout;
}

// A layout needs an output but no input: without one, Generator::listen gives its follower
// silence. The vertical axis is kept as a property, cast to int, and starts on spread.
const ModuleDescription description {
    .identifier = ids::type,
    .displayName = "KIV Gen",
    .description = "Oscillator bank with mixable classic waveforms and input envelope following/ducking",
    .makeIcon = icons::gen,
    .makeParameters = makeParameters,
    .makeProperties = [] { return Properties { { ids::yAxis, static_cast<int> (YAxis::spread) } }; },
    .isBusesLayoutSupported = [] (const auto& layout) { return layout.getMainOutputChannels() > 0; },
    .createProcessor = createProcessorOf<Processor>,
    .defaultAspectRatio = 0.6f,
    .minimumEditorBounds = { 150, 150 },
    .maximumEditorBounds = { 4000, 3000 },
    .createEditor = createEditorOf<Editor, Processor>,
};
} // namespace kiv::gen
