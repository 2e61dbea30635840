/*
 * Connects the processor to the audio and MIDI devices. Audio callbacks arrive through
 * maxSizeEnforcer, which is built around this object, and go on to the player, which runs the
 * processor. The mute switch is a Value on the message thread; valueChanged copies it to
 * inputMuted, which the audio callback reads. A timer keeps the enabled MIDI inputs in step with
 * what is plugged in.
 */
#include "app/ProcessorHolder.h"

#include "app/MeterFromAudioDeviceManager.h"

namespace app
{
namespace
{
constexpr auto audioSetupKey = "audioSetup";
constexpr auto muteInputKey = "shouldMuteInput";
constexpr int midiPollIntervalMs = 500;
} // namespace

ProcessorHolder::ProcessorHolder (juce::PropertySet& settingsStore, juce::ApplicationCommandManager& commands)
    : settings (settingsStore),
      processor (settings),
      commandManager (commands),
      loadMeter (std::make_unique<MeterFromAudioDeviceManager> (deviceManager))
{
    processor.enableAllBuses();
    processor.fileManager.reopenLastFile();
    deviceManager.open (settings.getValue (audioSetupKey));

    muteInputValue.addListener (this);
    // Needs the device to be open, since without a stored setting the input is muted exactly when
    // it is live. Listeners are told later, and until then inputMuted keeps its initial true.
    muteInputValue = settings.getBoolValue (muteInputKey, hasLiveInput());

    player.setProcessor (&processor);
    // If a device is open, this calls audioDeviceAboutToStart straight away, so the player must
    // have its processor by now.
    deviceManager.addAudioCallback (&maxSizeEnforcer);
    deviceManager.addMidiInputDeviceCallback ({}, &player);
    startTimer (midiPollIntervalMs);
}

ProcessorHolder::~ProcessorHolder()
{
    // The devices are disconnected first, so that none of them calls the player while it loses its
    // processor.
    deviceManager.removeMidiInputDeviceCallback ({}, &player);
    deviceManager.removeAudioCallback (&maxSizeEnforcer);
    player.setProcessor (nullptr);

    settings.setValue (audioSetupKey, deviceManager.getSetupToStore());
    settings.setValue (muteInputKey, static_cast<bool> (muteInputValue.getValue()));
}

bool ProcessorHolder::hasLiveInput() const
{
    return ! deviceManager.isSilent() && ! deviceManager.getAudioDeviceSetup().inputChannels.isZero();
}

void ProcessorHolder::audioDeviceAboutToStart (juce::AudioIODevice* device)
{
    const auto bufferSize = device->getCurrentBufferSizeSamples();

    // One silent channel for each active input, as long as the device's buffer. The callback
    // passes these in place of the real inputs with the same numInputs and numSamples, so neither
    // may exceed what is set here.
    silentInput.setSize (device->getActiveInputChannels().countNumberOfSetBits(), bufferSize);
    silentInput.clear();

    processor.setRateAndBufferSizeDetails (device->getCurrentSampleRate(), bufferSize);
    player.audioDeviceAboutToStart (device);
    player.setMidiOutput (deviceManager.getDefaultMidiOutput());
}

void ProcessorHolder::audioDeviceStopped()
{
    player.setMidiOutput (nullptr);
    player.audioDeviceStopped();
    silentInput.setSize (0, 0);
}

void ProcessorHolder::audioDeviceIOCallbackWithContext (const float* const* inputs, int numInputs,
                                                        float* const* outputs, int numOutputs, int numSamples,
                                                        const juce::AudioIODeviceCallbackContext& context)
{
    const juce::ScopedNoDenormals noDenormals;
    loadMeter.update();
    player.audioDeviceIOCallbackWithContext (inputMuted ? silentInput.getArrayOfReadPointers() : inputs, numInputs,
                                             outputs, numOutputs, numSamples, context);
}

// Only arrivals and departures count, so that an input which the user switched off stays off.
void ProcessorHolder::followMidiInputs()
{
    // If A and B were known and now B and C are available, A is disabled, C is enabled and B is
    // left alone. The known list starts empty, so the first poll enables every input present.
    const auto available = juce::MidiInput::getAvailableDevices();

    for (const auto& input : knownMidiInputs)
        if (! available.contains (input))
            deviceManager.setMidiInputDeviceEnabled (input.identifier, false);

    for (const auto& input : available)
        if (! knownMidiInputs.contains (input))
            deviceManager.setMidiInputDeviceEnabled (input.identifier, true);

    knownMidiInputs = available;
}
} // namespace app
