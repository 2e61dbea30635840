#pragma once

#include "engine/MainProcessor.h"

namespace app
{
/** The engine as the program runs it: with no host, and so with no bypass and no automation slots. */
struct Processor final : kiv::common::MainProcessor
{
    using MainProcessor::MainProcessor;

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override;
};
} // namespace app
