/*
 * Declares the unit's four parameters and the record through which a host module finds its name,
 * icon, processor and editor.
 */
#include "units/gain/Description.h"

#include "core/parameters/Traits.h"
#include "units/gain/Editor.h"
#include "widgets/Icons.h"

namespace kiv::gain
{
ParameterLayout makeParameters()
{
    using Range = juce::NormalisableRange<float>;
    using Gain = GainTrait<ModulatedFloatParameter>;
    using Percent = PercentTrait<ModulatedFloatParameter>;

    // Distance scales the delays, and a moving delay shifts the pitch, so it is smoothed more
    // slowly than the others.
    constexpr auto smoothingSeconds = 0.01f, distanceSmoothingSeconds = 0.05f;

    ParameterLayout layout;
    // The last number of the range is its skew: halfway along, Gain stands at -120 + 120 *
    // 0.5^(1/3.6), about -21 dB.
    layout.add<Gain> (ids::gain, "Gain",
                      "Global loudness. Controls the volume, and the amount of muffling, delay and/or reverberation",
                      Range (-120.0f, 0.0f, 0.0f, 3.6f), 0.0f, smoothingSeconds);
    // This skew puts 0 dB at the middle of the travel, as 0.5^(1/1.71) is about two thirds of the
    // 72 dB range.
    layout.add<Gain> (ids::trim, "Trim", "Amplify or attenuate the signal before the effect of Gain is applied",
                      Range (-48.0f, 24.0f, 0.0f, 1.71f), 0.0f, smoothingSeconds, 0.0f);
    layout.add<Percent> (ids::muffle, "Muffle", "Applies a mild low-pass filter as Gain is reduced", 0.0f,
                         smoothingSeconds);
    layout.add<Percent> (ids::distance, "Distance",
                         "Applies a delay and a subtle reverberation as Gain is reduced. When modulated, Gain will "
                         "produce a Doppler effect",
                         0.0f, distanceSmoothingSeconds);
    return layout;
}

// A const at namespace scope is private to its source file unless declared extern, so this
// definition relies on the declaration in the header.
const ModuleDescription description {
    .identifier = ids::type,
    .displayName = "KIV Gain",
    .description = "Loudness control with basic simulation of physical distance (muffling, delay, reverberation)",
    .makeIcon = icons::gain,
    .makeParameters = makeParameters,
    .isBusesLayoutSupported = hasMatchingChannels,
    .createProcessor = createProcessorOf<Processor>,
    .defaultAspectRatio = 0.3f,
    .minimumEditorBounds = { 80, 150 },
    .maximumEditorBounds = { 250, 3000 },
    .createEditor = createEditorOf<Editor, Processor>,
};
} // namespace kiv::gain
