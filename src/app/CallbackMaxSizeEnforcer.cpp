/*
 * Cuts each device block into pieces of at most maxSize samples and hands them to the inner
 * callback in order. The audio is not copied: the channel pointers are moved along for each piece.
 * Their arrays get their sizes when the device is about to start, so the callback itself resizes
 * nothing.
 */
#include "app/CallbackMaxSizeEnforcer.h"

namespace app
{
namespace
{
/** Returns the number of channels that both sides have. */
template <typename Sample>
int pointInto (std::vector<Sample*>& pointers, Sample* const* channels, int numChannels, int offset) noexcept
{
    const auto count = std::min (numChannels, static_cast<int> (pointers.size()));
    // A null channel stays null, since adding the offset would make it look like a real one.
    std::transform (channels, channels + count, pointers.begin(),
                    [offset] (Sample* channel) { return channel != nullptr ? channel + offset : nullptr; });
    return count;
}
} // namespace

void CallbackMaxSizeEnforcer::audioDeviceAboutToStart (juce::AudioIODevice* device)
{
    maxSize = device->getCurrentBufferSizeSamples();
    inputPointers.resize (static_cast<std::size_t> (device->getActiveInputChannels().countNumberOfSetBits()));
    outputPointers.resize (static_cast<std::size_t> (device->getActiveOutputChannels().countNumberOfSetBits()));
    inner.audioDeviceAboutToStart (device);
}

void CallbackMaxSizeEnforcer::audioDeviceIOCallbackWithContext (const float* const* inputs, int numInputs,
                                                                float* const* outputs, int numOutputs, int numSamples,
                                                                const juce::AudioIODeviceCallbackContext& context)
{
    // Outputs beyond the announced active channels never reach the inner callback, so they are
    // cleared here. With 2 active and 4 passed, channels 2 and 3 are cleared; without a usable
    // maxSize, all 4 are.
    const auto numPlayedOutputs = maxSize > 0 ? static_cast<int> (outputPointers.size()) : 0;

    for (int channel = numPlayedOutputs; channel < numOutputs; ++channel)
        if (outputs[channel] != nullptr)
            juce::FloatVectorOperations::clear (outputs[channel], numSamples);

    if (maxSize <= 0)
        return;

    // With maxSize 512 and 1200 samples, the pieces start at 0, 512 and 1024, and the last holds
    // 176.
    for (int position = 0; position < numSamples; position += maxSize)
    {
        const auto inputCount = pointInto (inputPointers, inputs, numInputs, position);
        const auto outputCount = pointInto (outputPointers, outputs, numOutputs, position);
        inner.audioDeviceIOCallbackWithContext (inputPointers.data(), inputCount, outputPointers.data(), outputCount,
                                                std::min (maxSize, numSamples - position), context);
    }
}
} // namespace app
