#pragma once

#include "core/document/MappedDocument.h"
#include "core/module/ModuleProcessorWrapper.h"
#include "engine/GainMeterProcessor.h"

namespace kiv::common
{
/** The input or the output stage. Its module processor is a GainMeterProcessor. */
struct GainMeterAudioProcessor final : ModuleProcessorWrapper
{
    /** The key in the settings that holds the limiter's default. */
    static constexpr auto limiterDefaultKey = "limiterDefault";

    static ModuleDescription describeInput();
    static ModuleDescription describeOutput (const juce::PropertySet& settingsStore);

    GainMeterAudioProcessor (const ModuleDescription& stage, Globals& globals);

    MappedDocument& getDocument() override { return stageDocument; }

private:
    MappedDocument& stageDocument;
};
} // namespace kiv::common
