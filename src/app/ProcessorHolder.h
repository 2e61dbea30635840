#pragma once

#include "app/CallbackMaxSizeEnforcer.h"
#include "app/DeviceManager.h"
#include "app/Processor.h"
#include "engine/LoadMeterProcessor.h"

#include <juce_audio_utils/juce_audio_utils.h>

namespace app
{
/** The program's audio side: the processor, played by the audio and MIDI devices for as long as this lives.

    It reopens the last patch, and keeps the device setup and the input's mute switch in the settings.
    Message thread, except for what the device calls.
*/
struct ProcessorHolder final : juce::AudioIODeviceCallback, private juce::Timer, private juce::Value::Listener
{
    ProcessorHolder (juce::PropertySet& settingsStore, juce::ApplicationCommandManager& commands);
    ~ProcessorHolder() override;

    void audioDeviceAboutToStart (juce::AudioIODevice* device) override;
    void audioDeviceStopped() override;
    void audioDeviceIOCallbackWithContext (const float* const* inputs, int numInputs, float* const* outputs,
                                           int numOutputs, int numSamples,
                                           const juce::AudioIODeviceCallbackContext& context) override;

    juce::PropertySet& settings;
    Processor processor;

    /** A bool. While it is true the processor hears silence, so that a microphone cannot feed back. */
    juce::Value muteInputValue;

    juce::ApplicationCommandManager& commandManager;
    DeviceManager deviceManager;
    kiv::common::LoadMeterProcessor loadMeter;

private:
    bool hasLiveInput() const;
    void followMidiInputs();

    void timerCallback() override { followMidiInputs(); }
    void valueChanged (juce::Value&) override { inputMuted = static_cast<bool> (muteInputValue.getValue()); }

    juce::AudioProcessorPlayer player;
    kiv::RTValue<bool> inputMuted { true };
    juce::AudioBuffer<float> silentInput;
    juce::Array<juce::MidiDeviceInfo> knownMidiInputs;
    CallbackMaxSizeEnforcer maxSizeEnforcer { *this };
};
} // namespace app
