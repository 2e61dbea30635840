#pragma once

#include "widgets/layout/Centered.h"
#include "widgets/look/TitleComponent.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace plugin
{
/** The processor's name, with the channels and the rate that the host gave it as the tooltip. */
struct TitleWithProcessorInfo final : kiv::Centered<kiv::TitleComponent>, juce::TooltipClient
{
    explicit TitleWithProcessorInfo (const juce::AudioProcessor& described)
        : Centered (described.getName()), processor (described)
    {
        setInterceptsMouseClicks (true, false);
    }

    juce::String getTooltip() override
    {
        return juce::String (processor.getTotalNumInputChannels()) + " inputs | "
               + juce::String (processor.getTotalNumOutputChannels()) + " outputs | "
               + juce::String (juce::roundToInt (processor.getSampleRate())) + " Hz";
    }

private:
    const juce::AudioProcessor& processor;
};
} // namespace plugin
