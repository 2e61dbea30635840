#pragma once

#include "core/mapping/MappingTarget.h"

namespace kiv
{
/** One controller, note or pitch wheel of one MIDI channel (1 to 16). */
struct MidiControl : MappingTarget
{
    MidiControl (int midiChannel, int controlNumber) noexcept : channel (midiChannel), number (controlNumber) {}

    /** What a parameter's "midi" attribute holds. */
    virtual juce::String getKey() const = 0;
    virtual juce::String getDisplayName() const = 0;

    /** The message that reports a normalised value. Audio thread. */
    virtual juce::MidiMessage makeMessage (float value) const noexcept = 0;

    /** Whether the connected parameter is on or off only. */
    bool isSwitch() const noexcept { return drivesSwitch; }

    /** The value to send out: once on connection, then after each change that MIDI did not make. Audio thread. */
    std::optional<float> takePendingValue() noexcept;

    const int channel, number;

private:
    void markParameter (MappableParameter& parameter, bool isConnected) override;

    static constexpr float nothingSeen = -1.0f;

    RTValue<bool> drivesSwitch;
    RTValue<float> lastSeenValue { nothingSeen };
};

struct CCMidiControl final : MidiControl
{
    using MidiControl::MidiControl;

    juce::String getKey() const override;
    juce::String getDisplayName() const override;
    juce::MidiMessage makeMessage (float value) const noexcept override;
};

struct NoteMidiControl final : MidiControl
{
    using MidiControl::MidiControl;

    juce::String getKey() const override;
    juce::String getDisplayName() const override;
    juce::MidiMessage makeMessage (float value) const noexcept override;
};

struct PitchMidiControl final : MidiControl
{
    explicit PitchMidiControl (int midiChannel) noexcept : MidiControl (midiChannel, 0) {}

    juce::String getKey() const override;
    juce::String getDisplayName() const override;
    juce::MidiMessage makeMessage (float value) const noexcept override;
};
} // namespace kiv
