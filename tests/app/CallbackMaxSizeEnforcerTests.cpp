/*
 * Plays buffers of 1300 samples through the enforcer and checks what reaches the wrapped callback
 * and the outputs. The fixture is itself that callback: play() calls the enforcer, which calls
 * back into the fixture, where longestBlock records the largest block seen.
 */
#include "app/CallbackMaxSizeEnforcer.h"
#include "app/SilentDevice.h"
#include "support/AllocationGuard.h"

#include <gmock/gmock.h>

namespace kiv::test
{
namespace
{
using testing::Each;

/** Copies each input to its output, and silences outputs that have none. */
struct CallbackMaxSizeEnforcer : testing::Test, juce::AudioIODeviceCallback
{
    void audioDeviceAboutToStart (juce::AudioIODevice*) override {}
    void audioDeviceStopped() override {}

    void audioDeviceIOCallbackWithContext (const float* const* inputs, int numInputs, float* const* outputs,
                                           int numOutputs, int numSamples,
                                           const juce::AudioIODeviceCallbackContext&) override
    {
        longestBlock = std::max (longestBlock, numSamples);

        // An input is read only where its output exists, so a null input is harmless when paired
        // with a null output.
        for (int channel = 0; channel < numOutputs; ++channel)
            for (int index = 0; outputs[channel] != nullptr && index < numSamples; ++index)
                outputs[channel][index] = channel < numInputs ? inputs[channel][index] : 0.0f;
    }

    void play (std::vector<const float*> inputs, std::vector<float*> outputs)
    {
        // Created after the argument vectors have been built, so the guard's scope covers the
        // callback and not their allocation.
        const AllocationGuard guard;
        enforcer.audioDeviceIOCallbackWithContext (inputs.data(), int (inputs.size()), outputs.data(),
                                                   int (outputs.size()), length, {});
    }

    static constexpr int length = 1300;

    app::CallbackMaxSizeEnforcer enforcer { *this };
    // Filled with a value other than 0, so that an output nobody writes to cannot pass for
    // silence.
    std::vector<float> left = std::vector (length, 9.0f), right = left, third = left;
    int longestBlock = 0;
};
} // namespace

TEST_F (CallbackMaxSizeEnforcer, SplitsLongBlocksOverTheChannelsThatBothSidesHave)
{
    const std::unique_ptr<juce::AudioIODevice> device (app::makeSilentDeviceType()->createDevice ({}, {}));
    // Asks for no particular rate or buffer size; the expectation below reads the size from the
    // device.
    device->open (0b11, 0b11, 0.0, 0);
    enforcer.audioDeviceAboutToStart (device.get());

    std::vector<float> ramp (length);
    // The samples run from 1 to 1300, all different, so a lost, repeated or misplaced block would
    // show.
    std::iota (ramp.begin(), ramp.end(), 1.0f);

    play ({ ramp.data() }, { left.data(), right.data(), third.data() });
    EXPECT_EQ (longestBlock, device->getCurrentBufferSizeSamples());
    EXPECT_EQ (left, ramp);
    EXPECT_THAT (right, Each (0.0f));
    EXPECT_THAT (third, Each (0.0f));

    // The gap in the first channel must not shift the second one.
    play ({ nullptr, ramp.data() }, { nullptr, right.data() });
    EXPECT_EQ (right, ramp);
}

TEST_F (CallbackMaxSizeEnforcer, WithNoBufferSizeItPlaysSilence)
{
    // audioDeviceAboutToStart() has not been called, so the enforcer knows no size. A longestBlock
    // of 0 shows that no samples were asked of the wrapped callback, so the silence must come from
    // the enforcer.
    play ({}, { left.data(), nullptr });
    EXPECT_EQ (longestBlock, 0);
    EXPECT_THAT (left, Each (0.0f));
}
} // namespace kiv::test
