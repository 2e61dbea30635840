/*
 * Declares the parameters of a control source, with their texts, ranges and defaults, and the
 * record that ties them to its processor, editor and icon.
 */
#include "modulations/control/Description.h"

#include "core/parameters/Traits.h"
#include "modulations/control/Editor.h"
#include "widgets/Icons.h"

namespace kiv::control
{
ParameterLayout makeParameters()
{
    using Percent = PercentTrait<ModulatedFloatParameter>;
    using BipolarPercent = BipolarPercentTrait<ModulatedFloatParameter>;
    using Time = TimeTrait<ModulatedFloatParameter>;

    ParameterLayout layout;
    // The engine halves this, so -100% to 100% becomes the -0.5 to 0.5 of outputRange below.
    layout.add<BipolarPercent> (ids::amp, "Value",
                                "Main value of the Control; modulated destinations are displaced by this amount.", 0.0f,
                                0.01f);
    // The skew of 0.25 gives short times more travel: the middle of the range is 60 * 0.5^4 = 3.75
    // seconds.
    layout.add<Time> (
        ids::smooth, "Smoothing time",
        "Amount of smoothing applied to the *Value* parameter, or time it takes for it to reach its set value.",
        juce::NormalisableRange (0.0f, 60.0f, 0.0f, 0.25f), 0.0f, 0.01f);
    // The engine sizes its history by the same constant, so the longest delay always fits.
    layout.add<Time> (ids::delay, "Delay",
                      "Lag between a movement of the input (the **Value** parameter) and the corresponding movement of "
                      "its output (what it is connected to).",
                      juce::NormalisableRange (0.0f, Engine::longestDelaySeconds, 0.0f, 0.3f), 0.0f, 0.0f);
    // The rise time is scaled by 1 + slant and the fall time by 1 - slant, so at 50% a smoothing
    // of 2 seconds becomes 3 up and 1 down.
    layout.add<BipolarPercent> (ids::skew, "Slant",
                                "Difference of slew times between rises and falls. At 0%, the rise and fall times are "
                                "identical; at -100%, rises are immediate, at +100%, falls are immediate.",
                                0.0f, 0.01f);
    // The gain is 3x^2 - 2x^3, so 25% feeds back about 0.16, and 100% feeds back all and lets no
    // new value in.
    layout.add<Percent> (ids::loop, "Loop",
                         "How much of past movements of *Value* is layered on top of the current movement. The delay "
                         "parameter sets the time of the loop. At 100%, it creates an infinite loop of length *Delay* "
                         "containing the last movements of the *Value* parameter.",
                         0.0f, 0.0f);
    // Off only freezes the input; the delay, loop and smoothing run on, so the output may still
    // move for a while.
    layout.add<ModulatedBoolParameter> (
        ids::run, "Running", "Enable for output to follow *Value*; when disabled, stale output at current value.",
        true);
    layout.add<ModulatedBoolParameter> (
        ids::polyadic, "Polyadic",
        "When enabled, each destination has its own independent control engine, and *Value* has as many instances as "
        "there are destinations; when disabled, this *Control* sends the same signal to all destinations.",
        true);
    return layout;
}

const ModuleDescription description {
    .identifier = "KIVControl",
    .displayName = "Control",
    .description = "Macro-control with smoothing and looping options. Assign to several destinations to affect several "
                   "parameters with a single control.",
    .makeIcon = icons::control,
    .makeParameters = makeParameters,
    .createProcessor = createProcessorOf<Processor>,
    .defaultAspectRatio = 0.8f,
    .maximumEditorBounds = { 5000, 5000 },
    .createEditor = createEditorOf<Editor, Processor>,
    .outputRange = { -0.5f, 0.5f },
};
} // namespace kiv::control
