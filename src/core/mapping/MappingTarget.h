#pragma once

#include "core/parameters/MappableParameter.h"

namespace kiv
{
/** Something outside that moves one parameter: a MIDI control or a host's automation slot.

    Connections change on the message thread. The audio thread may use a target only while it holds its bank's list of
    connected targets, which the target joins in targetConnected and leaves in targetDisconnected.
*/
struct MappingTarget
{
    struct Listener
    {
        virtual ~Listener() = default;

        /** The parameter still names the target. */
        virtual void targetDisconnected (MappableParameter&) = 0;
        virtual void targetConnected (MappableParameter&) = 0;
    };

    /** Hold times count in units of 2^-24 seconds. */
    static constexpr int holdUnitsPerSecond = 1 << 24;
    static constexpr int holdUnits = holdUnitsPerSecond / 2;

    /** The owner disconnects a target before destroying it. */
    virtual ~MappingTarget() = default;

    void connect (MappableParameter& parameter);
    void disconnect();

    MappableParameter* getConnectedParameter() const noexcept { return connected; }

    /** Glides the parameter to a normalised value and restarts the hold. Audio thread. */
    void drive (float value) noexcept;

    /** Counts the hold down by one block's duration. Audio thread. */
    void countDown (int elapsedUnits) noexcept;

    /** Whether the target moved its parameter in the last half second, and so must not hear that move echoed. */
    bool isHolding() const noexcept { return holdCountdown > 0; }

    void addListener (Listener* listener) { listeners.addIfNotAlreadyThere (listener); }
    void removeListener (Listener* listener) { listeners.removeFirstMatchingValue (listener); }

protected:
    /** Makes the parameter name this target, or no longer. */
    virtual void markParameter (MappableParameter& parameter, bool isConnected) = 0;

private:
    std::atomic<MappableParameter*> connected { nullptr };
    RTValue<int> holdCountdown;
    juce::Array<Listener*> listeners;
};
} // namespace kiv
