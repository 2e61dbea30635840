#pragma once

#include "engine/LoadMeterProcessor.h"

#include <juce_audio_devices/juce_audio_devices.h>

namespace app
{
/** The load of the device's whole callback, and the underruns that the device or its manager saw. */
struct MeterFromAudioDeviceManager final : kiv::common::LoadMeterProcessor::Meter
{
    explicit MeterFromAudioDeviceManager (const juce::AudioDeviceManager& manager) : deviceManager (manager) {}

    int getUnderruns() const override { return deviceManager.getXRunCount(); }
    float getLoad() const override { return std::clamp (static_cast<float> (deviceManager.getCpuUsage()), 0.0f, 1.0f); }

private:
    const juce::AudioDeviceManager& deviceManager;
};
} // namespace app
