/*
 * Looks for a working audio device in steps: the stored setup, then the defaults of each device
 * type in turn. Meanwhile it remembers the latest chosen setup that does not name the silent
 * device. When the silent device is the current choice, that remembered setup is what gets stored,
 * with the MIDI choices brought up to date.
 */
#include "app/DeviceManager.h"

#include "app/SilentDevice.h"

namespace app
{
namespace
{
constexpr int defaultNumChannels = 2;

bool namesSilentDevice (const juce::XmlElement& setup)
{
    return setup.getStringAttribute ("deviceType") == silentDeviceName;
}

// Old MIDI choices are removed before the new ones are copied, so an input switched off in source
// does not come back from setup. If setup lists inputs A and B and source only B, the result lists
// B.
juce::XmlElement withMidiChoicesOf (const juce::XmlElement& source, juce::XmlElement setup)
{
    constexpr auto midiInputTag = "MIDIINPUT";

    for (const auto* attribute : { "defaultMidiOutput", "defaultMidiOutputDevice" })
    {
        setup.removeAttribute (attribute);

        if (source.hasAttribute (attribute))
            setup.setAttribute (attribute, source.getStringAttribute (attribute));
    }

    setup.deleteAllChildElementsWithTagName (midiInputTag);

    // The parent takes ownership of a child element, so it gets a copy and source keeps its own.
    for (const auto* input : source.getChildWithTagNameIterator (midiInputTag))
        setup.addChildElement (new juce::XmlElement (*input));

    return setup;
}
} // namespace

DeviceManager::DeviceManager() { addChangeListener (this); }
DeviceManager::~DeviceManager() { removeChangeListener (this); }

void DeviceManager::createAudioDeviceTypes (juce::OwnedArray<juce::AudioIODeviceType>& types)
{
    AudioDeviceManager::createAudioDeviceTypes (types);
    // Added last, so the loop in open() reaches it only after the types of the platform.
    types.add (makeSilentDeviceType());
}

void DeviceManager::open (const juce::String& storedSetup)
{
    initialise (defaultNumChannels, defaultNumChannels, juce::parseXML (storedSetup).get(), true);
    // Change messages arrive later, on the message loop, so the setup is recorded directly before
    // a fallback is tried.
    changeListenerCallback (this);

    // A type may list devices that do not open, as ALSA does while a JACK server holds the card.
    for (const auto* type : getAvailableDeviceTypes())
        if (! hasOpenDevice())
            openDefaultsOf (type->getTypeName());
}

void DeviceManager::useSilentDeviceIfNoneIsOpen()
{
    if (hasOpenDevice())
        return;

    // A change may still be waiting for delivery, so the current choice is recorded before the
    // switch.
    changeListenerCallback (this);
    openDefaultsOf (silentDeviceName);
}

void DeviceManager::openDefaultsOf (const juce::String& typeName)
{
    closeAudioDevice();
    // With false, the switch does not count as the user's choice.
    setCurrentAudioDeviceType (typeName, false);

    if (! hasOpenDevice())
    {
        const auto& type = *getCurrentDeviceTypeObject();

        AudioDeviceSetup setup;
        // StringArray gives an empty string for an index out of range, so a type without inputs
        // can still open for output. Without an output name nothing is opened, and the caller can
        // go on to the next type.
        setup.inputDeviceName = type.getDeviceNames (true)[type.getDefaultDeviceIndex (true)];
        setup.outputDeviceName = type.getDeviceNames (false)[type.getDefaultDeviceIndex (false)];

        if (setup.outputDeviceName.isNotEmpty())
            initialise (defaultNumChannels, defaultNumChannels, nullptr, false, {}, &setup);
    }
}

bool DeviceManager::hasOpenDevice() const
{
    return getCurrentAudioDevice() != nullptr && getCurrentAudioDevice()->isOpen();
}

bool DeviceManager::isSilent() const { return getCurrentAudioDeviceType() == silentDeviceName; }

juce::String DeviceManager::getSetupToStore() const
{
    const auto chosen = createStateXml();

    if (chosen == nullptr)
        return {};

    const auto setup = namesSilentDevice (*chosen) ? withMidiChoicesOf (*chosen, lastRealSetup) : *chosen;
    return setup.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
}

void DeviceManager::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // With no choice, or a silent one, the earlier setup stays as it was.
    if (const auto chosen = createStateXml(); chosen != nullptr && ! namesSilentDevice (*chosen))
        lastRealSetup = *chosen;
}
} // namespace app
