/*
 * Feeds audio through the processor holder by calling its device callbacks directly, to check the
 * mute switch, and then lets the real silent device drive it to see that a patch keeps running.
 * The switch is read from the settings on construction and written back on destruction.
 */
#include "app/ProcessorHolder.h"
#include "app/SilentDevice.h"
#include "support/Pump.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

namespace kiv::test
{
TEST (ProcessorHolder, TheMuteSwitchSilencesTheInputAndIsKept)
{
    juce::PropertySet settings;
    settings.setValue ("shouldMuteInput", true);
    juce::ApplicationCommandManager commands;
    std::optional<app::ProcessorHolder> holder (std::in_place, settings, commands);

    // The test takes the device's place, to have something to say on the input.
    holder->deviceManager.closeAudioDevice();
    const std::unique_ptr<juce::AudioIODevice> device (app::makeSilentDeviceType()->createDevice ({}, {}));
    device->open (0b1, 0b1, 0.0, 0);
    holder->audioDeviceAboutToStart (device.get());

    const auto hear = [&]
    {
        const Samples input (512, 0.5f);
        // Filled with a value that is neither silence nor the input, so an output left untouched
        // can't pass.
        Samples output (512, 9.0f);
        const auto* in = input.data();
        auto* out = output.data();
        // A juce::Value tells its listeners asynchronously, so a change of the switch has to be
        // delivered before the audio runs.
        pumpPending();

        // 20 blocks of 512 are 10240 samples, time for a fade to end before the last sample is
        // read.
        for (int block = 0; block < 20; ++block)
            holder->audioDeviceIOCallbackWithContext (&in, 1, &out, 1, 512, {});

        return output.back();
    };

    EXPECT_EQ (hear(), 0.0f);
    holder->muteInputValue = false;
    EXPECT_NEAR (hear(), 0.5f, 0.001f);

    // The manager doesn't know this device, so the test has to end the playback itself before the
    // holder goes.
    holder->audioDeviceStopped();
    holder.reset();
    EXPECT_EQ (settings.getValue ("shouldMuteInput"), "0");
}

TEST (ProcessorHolderThreads, TheSilentDeviceKeepsAPatchRunningWhileItIsEdited)
{
    juce::PropertySet settings;
    juce::ApplicationCommandManager commands;
    app::ProcessorHolder holder (settings, commands);

    EXPECT_FALSE (holder.muteInputValue.getValue());
    EXPECT_EQ (holder.processor.getSampleRate(), 48000.0);

    holder.muteInputValue = true;
    holder.processor.fileManager.resetToInitialState();
    // The load rises above zero only if the device calls back on its own.
    EXPECT_TRUE (pumpUntil ([&] { return holder.loadMeter.maximumLoad > 0.0f; }));
}
} // namespace kiv::test
