#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

namespace app
{
/** Passes a device's blocks on in pieces no longer than the buffer size that the device announced, which some drivers
    exceed. Called by the device.
*/
struct CallbackMaxSizeEnforcer final : juce::AudioIODeviceCallback
{
    explicit CallbackMaxSizeEnforcer (juce::AudioIODeviceCallback& callback) : inner (callback) {}

    void audioDeviceAboutToStart (juce::AudioIODevice* device) override;
    void audioDeviceStopped() override { inner.audioDeviceStopped(); }

    void audioDeviceIOCallbackWithContext (const float* const* inputs, int numInputs, float* const* outputs,
                                           int numOutputs, int numSamples,
                                           const juce::AudioIODeviceCallbackContext& context) override;

private:
    juce::AudioIODeviceCallback& inner;
    int maxSize = 0;
    std::vector<const float*> inputPointers;
    std::vector<float*> outputPointers;
};
} // namespace app
