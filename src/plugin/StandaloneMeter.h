#pragma once

#include "engine/LoadMeterProcessor.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace plugin
{
/** The load of a processor that has no device to ask, and so times its blocks itself. */
struct StandaloneMeter final : kiv::common::LoadMeterProcessor::Meter
{
    int getUnderruns() const override { return measurer.getXRunCount(); }
    float getLoad() const override { return static_cast<float> (measurer.getLoadAsProportion()); }

    juce::AudioProcessLoadMeasurer measurer;
};
} // namespace plugin
