/*
 * Declares the parameters of a triggered envelope and the record that ties them to its processor,
 * editor and icon. makeParameters() builds the amplitude apart from the rest, because the time
 * parameter refers to it.
 */
#include "modulations/peak/Description.h"

#include "core/parameters/CombinedTexts.h"
#include "core/parameters/Traits.h"
#include "modulations/peak/Editor.h"
#include "widgets/Icons.h"

namespace kiv::peak
{
ParameterLayout makeParameters()
{
    using Percent = PercentTrait<ModulatedFloatParameter>;
    using BipolarPercent = BipolarPercentTrait<ModulatedFloatParameter>;
    using Time = TimeTrait<ModulatedFloatParameter>;

    // Made before the layout is filled because the time needs a reference to it; the layout takes
    // ownership at the end.
    auto amplitude = std::make_unique<Percent> (
        ids::amplitude, "Amplitude", "Envelope starts falling or holding when this value is reached.", 1.0f, 0.02f);

    ParameterLayout layout;
    layout.add<ModulatedBoolParameter> (ids::trigger, "Trigger",
                                        "Triggers the envelope, i.e. begins the _rise_ stage. If held and *Hold* on, "
                                        "holds at maximum value once reached.",
                                        false);
    // The skew of 0.25 spreads out short times: the middle of the range is 60 * 0.5^4 = 3.75
    // seconds, and the default of 1 second lies at about 0.36.
    layout.add<WithParameterMultiplied<Time>> (*amplitude, ids::time, "Time",
                                               "Total time of the envelope, including repeats, at full amplitude.",
                                               juce::NormalisableRange (0.0f, 60.0f, 0.0f, 0.25f), 1.0f, 0.01f);
    layout.add<BipolarPercent> (ids::slant, "Slant", "Ratio of the time spent going up vs. down", 0.0f, 0.01f);
    layout.add<Time> (ids::delay, "Delay", "Delay before starting to rise, after being (re-)triggered.",
                      juce::NormalisableRange (0.0f, 30.0f, 0.0f, 0.25f), 0.0f, 0.01f);
    // The least value is 1, a single pass, and steps of 1 keep it whole. The middle is 1 + 15 *
    // 0.5^2 = 4.75, which snaps to 5.
    layout.add<ModulatedFloatParameter> (
        ids::repeats, "Repeat",
        "Number of retriggers after a *Trigger* or a repetition. Keeps the total *Time* constant.",
        juce::NormalisableRange (1.0f, 16.0f, 1.0f, 0.5f), 1.0f, 0.0f);
    layout.add<BipolarPercent> (ids::ease, "Ease",
                                "Shape of the rise and fall curves (logarithmic, sine, linear, s-shaped, exponential).",
                                0.0f, 0.01f, std::vector { -0.5f, 0.5f });
    layout.add<ModulatedBoolParameter> (ids::hold, "Hold",
                                        "When off, envelope falls right after reaching *Amplitude* . When on, holds at "
                                        "maximum value until *Trigger* is released.",
                                        false);
    layout.add<Percent> (ids::chance, "Chance", "Probability that *Trigger* actually triggers.", 1.0f, 0.02f);
    layout.add<ModulatedBoolParameter> (
        ids::infiniteRepeat, "Infinite repeat",
        "Loop the envelope indefinitely. When enabled, *Trigger* re-triggers or holds the envelope.", false);
    layout.add<ModulatedBoolParameter> (ids::polyadic, "Polyadic",
                                        "When enabled, each destination has its own independent envelope engine; when "
                                        "disabled, they all move in unison",
                                        true);
    // Moving a unique_ptr hands over the object without copying it, so a reference taken above
    // still refers to it. Nothing below may dereference amplitude.
    layout.add (std::move (amplitude));
    return layout;
}

// Designated initialisers must keep the order in which ModuleDescription declares its fields.
const ModuleDescription description {
    .identifier = "KIVPeak",
    .displayName = "Peak",
    .description = "Advanced contour generator with adjustable shape, looping and probability features",
    .makeIcon = icons::peak,
    .makeParameters = makeParameters,
    .createProcessor = createProcessorOf<Processor>,
    .defaultAspectRatio = 1.2f,
    .maximumEditorBounds = { 5000, 5000 },
    .createEditor = createEditorOf<Editor, Processor>,
    .outputRange = { 0.0f, 1.0f },
};
} // namespace kiv::peak
