/*
 * Declares the comb's parameters and the description by which the module is presented and created.
 * makeParameters builds the global transposition and decay scale first, since the pitch and decay
 * of each filter refer to them, and hands them to the layout last. Each filter's switch is linked
 * to its own gain, pitch and decay.
 */
#include "units/comb/Description.h"

#include "core/parameters/ActiveParameter.h"
#include "core/parameters/CombinedTexts.h"
#include "units/comb/Editor.h"
#include "widgets/Icons.h"

namespace kiv::comb
{
namespace
{
using Range = juce::NormalisableRange<float>;
using Percent = PercentTrait<ModulatedFloatParameter>;
using Time = TimeTrait<ModulatedFloatParameter>;

// Given to all parameters here except the switches. It comes to 480 samples at 48 kHz.
constexpr float smoothingSeconds = 0.01f;

void addTimbre (ParameterLayout& layout)
{
    // All three timbre parameters start at 0, the plain comb.
    layout.add<Percent> (ids::damping, "Damp", "Amount of high frequencies attenuation as signal decays", 0.0f,
                         smoothingSeconds);
    layout.add<Percent> (ids::inharmonicity, "Warp", "Warps the partials frequencies produced by comb filtering", 0.0f,
                         smoothingSeconds);
    layout.add<Percent> (
        ids::position, "Phase",
        "Position of the output taps: at 0% it is a regular comb filter; at 100%, only the odd harmonics resonate",
        0.0f, smoothingSeconds);
}

// Shared by the filters' gains and the global one. The skew of 4 gives most of the travel to the
// loud end: the middle lies near -9 dB, as -120 + 132 * 0.5^(1/4) is about -9. The reference is
// returned so that addFilter can link it.
FloatParameter& addGain (ParameterLayout& layout, const juce::Identifier& id, const juce::String& tooltip)
{
    return layout.add (makeGainParameter (id, tooltip, { -120.0f, 12.0f, 0.0f, 4.0f }, 0.0f, smoothingSeconds, 0.0f));
}

// Adds the switch, pitch, decay and gain of one filter, in that order. The two global parameters
// are taken by reference and have to outlive the filter's own.
void addFilter (ParameterLayout& layout, size_t index, const FloatParameter& transpose,
                const FloatParameter& decayScale)
{
    auto& active = layout.add<ActiveParameter> (ids::active[index], "Active",
                                                "Filter " + juce::String (index + 1) + " Active", false);

    auto& pitch = layout.add<WithParameterAdded<PitchTrait<ModulatedFloatParameter>>> (
        transpose, ids::pitch[index], "Pitch", "Pitch of the filter", Range (0.0f, 120.0f), 69.0f, smoothingSeconds);

    // The skew of 0.25 spreads out short times: the middle of the range is 20 * 0.5^4 = 1.25 s.
    auto& decay =
        layout.add<WithParameterMultiplied<Time>> (decayScale, ids::decay[index], "Decay", "Decay time of the filter",
                                                   Range (0.0f, 20.0f, 0.0f, 0.25f), 1.0f, smoothingSeconds);

    // The gain is added to the layout inside this call, so it follows the pitch and the decay.
    active.link (&addGain (layout, ids::gain[index], "Gain of the filter"), &pitch, &decay);
}
} // namespace

ParameterLayout makeParameters()
{
    // With a skew of 0.5 the middle of the range is 4 * 0.5^2 = 1, so the neutral scale sits at
    // the centre.
    auto decayScale = std::make_unique<RatioTrait<ModulatedFloatParameter>> (
        ids::decayScale, "Decay Scale", "Global scaling of the decay parameters for all comb filters",
        Range (0.0f, 4.0f, 0.0f, 0.5f), 1.0f, smoothingSeconds, 1.0f);

    // The step of 0.01 semitones is one cent.
    auto transpose = std::make_unique<SemitonesTrait<ModulatedFloatParameter>> (
        ids::transpose, "Transposition", "Global transposition of all filters", Range (-36.0f, 36.0f, 0.01f), 0.0f,
        smoothingSeconds, true);

    ParameterLayout layout;
    layout.add (makeMixParameter (ids::mix, 0.5f, smoothingSeconds));
    layout.add<Percent> (
        ids::spread, "Spread",
        "Channel-locality of each comb filter's processes. At 0%, each comb filter processes only the channels it is "
        "assigned to; at 100%, each comb filter processes all channels in parallel (multi-mono).",
        0.5f, smoothingSeconds);
    addTimbre (layout);
    addGain (layout, ids::globalGain, "Gain of each comb filter");
    layout.add<Time> (ids::predelay, "Predelay", "Pre-delay of each comb filter", Range (0.0f, 0.4f, 0.0f, 0.5f), 0.0f,
                      smoothingSeconds);

    for (size_t index = 0; index < numFilters; ++index)
        addFilter (layout, index, *transpose, *decayScale);

    // Moving the pointers hands over ownership but leaves the objects where they are, so the
    // references held by the filters stay valid. Moving them before the loop would leave null
    // pointers to dereference there.
    layout.add (std::move (transpose));
    layout.add (std::move (decayScale));
    return layout;
}

// A const at namespace scope is local to its source file by default; the extern declaration in the
// header is what makes this one visible elsewhere.
const ModuleDescription description {
    .identifier = ids::type,
    .displayName = "KIV Comb",
    .description = "Advanced comb filter bank with digital waveguides features",
    .makeIcon = icons::comb,
    .makeParameters = makeParameters,
    .isBusesLayoutSupported = hasMatchingChannels,
    .createProcessor = createProcessorOf<Processor>,
    .defaultAspectRatio = 0.9f,
    .minimumEditorBounds = { 150, 150 },
    .maximumEditorBounds = { 6000, 6000 },
    .createEditor = createEditorOf<Editor, Processor>,
};
} // namespace kiv::comb
