/*
 * Declares a random modulation source: the parameters that shape its steps, and the record through
 * which the rest of the program reaches its processor, editor and icon. The record holds
 * makeParameters itself rather than a finished layout, so each call builds a fresh one. The
 * processor and the editor refer to the parameters by the same ids.
 */
#include "modulations/agitation/Description.h"

#include "core/parameters/Traits.h"
#include "modulations/agitation/Editor.h"
#include "widgets/Icons.h"

namespace kiv::agitation
{
ParameterLayout makeParameters()
{
    using Percent = PercentTrait<ModulatedFloatParameter>;
    using BipolarPercent = BipolarPercentTrait<ModulatedFloatParameter>;

    // A stored state finds a parameter by its id, so changing an id cuts it off from the values
    // already saved.
    ParameterLayout layout;
    layout.add<Percent> (ids::amp, "Amplitude", "Amplitude of the agitation signals", 1.0f, 0.02f);
    layout.add<BipolarPercent> (ids::ease, "Ease", "Shape of the transition between two successive steps", 0.0f, 0.01f);
    layout.add<Percent> (ids::periodicity, "Cyclicity",
                         "Periodicity of the successive value, from completely random to fully cyclic", 0.0f, 0.0f);
    // Bipolar because 0 is the even case, with rise and fall equally long, and the slant can lean
    // to either side of it.
    layout.add<BipolarPercent> (ids::slant, "Slant",
                                "Ratio of the time spent going up vs. going down. At 0%, agitation will spend the same "
                                "time raising than falling.",
                                0.0f, 0.01f);
    layout.add<Percent> (ids::jitter, "Jitter", "Amount of randomization of the time between two successive steps",
                         0.0f, 0.0f);
    // The skew of 0.15 gives low rates most of the travel: the middle position yields 200 *
    // 0.5^(1/0.15), about 2, and 0.25 sits at about 0.37. The interval of 0 means no snapping.
    layout.add<FrequencyTrait<ModulatedFloatParameter>> (
        ids::freq, "Frequency", "Determines the time between two successive steps",
        juce::NormalisableRange (0.0f, 200.0f, 0.0f, 0.15f), 0.25f, 0.01f);
    layout.add<ModulatedBoolParameter> (
        ids::run, "Running", "Enable to run; when disabled, will finish its current transition and then stale", true);
    layout.add<ModulatedBoolParameter> (ids::polyadic, "Polyadic",
                                        "When enabled, each destination has its own independent agitation engine; when "
                                        "disabled, they all move in unison",
                                        true);
    return layout;
}

// A const at namespace scope is private to its file by default; the extern declaration in the
// header is what lets others link to it. Designated initialisers must keep the order of the
// struct's fields.
const ModuleDescription description {
    .identifier = "KIVAgitation",
    .displayName = "Agitation",
    .description = "Versatile source of random modulations with various shaping options",
    .makeIcon = icons::agitation,
    .makeParameters = makeParameters,
    .createProcessor = createProcessorOf<Processor>,
    .defaultAspectRatio = 1.0f,
    .maximumEditorBounds = { 5000, 5000 },
    .createEditor = createEditorOf<Editor, Processor>,
    .outputRange = { -0.5f, 0.5f },
};
} // namespace kiv::agitation
