#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

namespace app
{
/** The framework's device manager with the silent device as its last resort. That device is never part of the stored
    setup, so the user's own is tried again at the next start. Message thread.
*/
struct DeviceManager : juce::AudioDeviceManager, private juce::ChangeListener
{
    DeviceManager();
    ~DeviceManager() override;

    /** Opens the stored setup, else the default devices of the first type that works, else the silent device. */
    void open (const juce::String& storedSetup);

    /** One line of XML; empty when nothing was ever chosen. */
    juce::String getSetupToStore() const;

    void useSilentDeviceIfNoneIsOpen();
    bool isSilent() const;

    void createAudioDeviceTypes (juce::OwnedArray<juce::AudioIODeviceType>& types) override;

private:
    bool hasOpenDevice() const;
    void openDefaultsOf (const juce::String& typeName);
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    /** The last chosen setup that did not name the silent device. */
    juce::XmlElement lastRealSetup { "DEVICESETUP" };
};
} // namespace app
