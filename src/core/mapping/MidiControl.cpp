/*
 * Turns a connected parameter's changes into MIDI messages for a controller, note or pitch wheel.
 * takePendingValue compares the parameter with the last value it saw and yields what has to be
 * sent; makeMessage then scales such a value from 0..1 to the message's own range. The keys tell
 * controls apart by channel, kind and, except for the pitch wheel, number.
 */
#include "core/mapping/MidiControl.h"

namespace kiv
{
namespace
{
constexpr float largestDataByte = 127.0f;
constexpr float largestPitchWheel = 16383.0f;
} // namespace

void MidiControl::markParameter (MappableParameter& parameter, bool isConnected)
{
    drivesSwitch = isConnected && parameter.isBoolean();
    // No normalised value equals -1, so the next takePendingValue sees a change and takes up the
    // new parameter's current value.
    lastSeenValue = nothingSeen;
    parameter.midiControl = isConnected ? this : nullptr;
    parameter.tellMappingChanged();
}

std::optional<float> MidiControl::takePendingValue() noexcept
{
    const auto* parameter = getConnectedParameter();

    if (parameter == nullptr || parameter->getValue() == lastSeenValue)
        return {};

    const auto value = parameter->getValue();
    // Recorded even during a hold, so a value that MIDI itself set is not sent once the hold ends.
    lastSeenValue = value;
    return isHolding() ? std::nullopt : std::optional (value);
}

juce::String CCMidiControl::getKey() const { return juce::String (channel) + "/cc:" + juce::String (number); }

juce::String CCMidiControl::getDisplayName() const
{
    return "Ch: " + juce::String (channel) + " / CC: " + juce::String (number);
}

juce::MidiMessage CCMidiControl::makeMessage (float value) const noexcept
{
    return juce::MidiMessage::controllerEvent (channel, number, juce::roundToInt (value * largestDataByte));
}

juce::String NoteMidiControl::getKey() const { return juce::String (channel) + "/note:" + juce::String (number); }

juce::String NoteMidiControl::getDisplayName() const
{
    return "Ch: " + juce::String (channel) + " / Note: " + juce::String (number);
}

juce::MidiMessage NoteMidiControl::makeMessage (float value) const noexcept
{
    // Values below about 0.004 round to velocity 0 and so become a note-off.
    const auto velocity = static_cast<juce::uint8> (juce::roundToInt (value * largestDataByte));
    return velocity > 0 ? juce::MidiMessage::noteOn (channel, number, velocity)
                        : juce::MidiMessage::noteOff (channel, number);
}

juce::String PitchMidiControl::getKey() const { return juce::String (channel) + "/pitch"; }

juce::String PitchMidiControl::getDisplayName() const { return "Ch: " + juce::String (channel) + " / Pitch wheel"; }

juce::MidiMessage PitchMidiControl::makeMessage (float value) const noexcept
{
    // A value of 0.5 gives 8191.5, which rounds to 8192, the wheel's centre.
    return juce::MidiMessage::pitchWheel (channel, juce::roundToInt (value * largestPitchWheel));
}
} // namespace kiv
