/*
 * Describes the input and the output stage as modules and builds the document for either. Both
 * share one processor and one editor, and differ in their identifier, name and parameters. Only
 * the output has a limiter parameter, and its presence is what makes the common processor limit.
 */
#include "engine/GainMeterAudioProcessor.h"

#include "core/parameters/Traits.h"
#include "engine/StageEditor.h"

namespace kiv::common
{
namespace
{
/** Tells the two parameters called "Gain" apart in the list of mappings and in the undo history. */
struct StageDocument final : MappedDocument
{
    using MappedDocument::MappedDocument;

    juce::String getOwnerName() const override { return processor.getName(); }
};

ParameterLayout makeStageParameters (const juce::String& gainDescription)
{
    constexpr auto skew = 4.0f, smoothingSeconds = 0.01f;

    ParameterLayout layout;

    // No reference value: its slider has no thumb, and a bar drawn from 0 dB would show nothing at rest.
    layout.add<FloatParameter> (stageIds::gain, "Gain", gainDescription,
                                juce::NormalisableRange<float> (-120.0f, 12.0f, 0.0f, skew), 0.0f, smoothingSeconds,
                                texts::fromGain, parseDecibels, std::nullopt, std::vector { 0.0f });
    return layout;
}

// Takes a function rather than a finished layout, so that each call builds new parameters. The
// processor gets the document by reference and looks its parameters up there by identifier.
ModuleDescription describeStage (const juce::Identifier& type, const juce::String& name,
                                 std::function<ParameterLayout()> makeParameters)
{
    return {
        .identifier = type,
        .displayName = name,
        .makeParameters = std::move (makeParameters),
        .createProcessor = [] (ProcessorSettings settings, Document& document, const juce::File&)
        { return std::make_unique<GainMeterProcessor> (settings, document); },
        .createEditor = createStageEditor,
    };
}
} // namespace

ModuleDescription GainMeterAudioProcessor::describeInput()
{
    return describeStage (stageIds::input, "Input",
                          [] { return makeStageParameters ("Level of the signal that enters the chain"); });
}

ModuleDescription GainMeterAudioProcessor::describeOutput (const juce::PropertySet& settingsStore)
{
    // The default is read once, when the stage is described, and captured by value. A later change
    // of the setting shows only in a description made after it; without the key the limiter
    // defaults to off.
    const auto makeParameters = [limiterDefault = settingsStore.getBoolValue (limiterDefaultKey, false)]
    {
        auto layout = makeStageParameters ("Level of the signal that leaves the chain");
        layout.add<BoolParameter> (stageIds::limiter, "Limiter", "Keep the output from exceeding 0 dBFS",
                                   limiterDefault);
        return layout;
    };

    return describeStage (stageIds::output, "Output", makeParameters);
}

// The wrapper and the document are built from the same description, so the identifiers that the
// processor looks up match the parameters made here.
GainMeterAudioProcessor::GainMeterAudioProcessor (const ModuleDescription& stage, Globals& globals)
    : ModuleProcessorWrapper (stage),
      stageDocument (
          makeDocument<StageDocument> (globals, stage.identifier, stage.makeParameters(), stage.makeProperties()))
{
}
} // namespace kiv::common
