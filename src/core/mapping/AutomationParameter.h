#pragma once

#include "core/mapping/MappingTarget.h"
#include "core/parameters/FloatParameter.h"

namespace kiv
{
/** One of the plug-in's automation slots: a host parameter that stands for whichever parameter is connected to it.
    The host's moves reach that parameter in the next block; the user's moves and gestures go back to the host.
*/
struct AutomationParameter final : FloatParameter, MappingTarget
{
    /** Slots are numbered from 1. */
    explicit AutomationParameter (int slotNumber);

    int getSlotNumber() const noexcept { return slotNumber; }

    /** Any thread. */
    void setValue (float newValue) override;

    /** Hands the host's newest value to the parameter. Audio thread. */
    void takeHostMove() noexcept;

private:
    struct Feedback : juce::AudioProcessorParameter::Listener
    {
        explicit Feedback (AutomationParameter& owner) : slot (owner) {}

        void parameterValueChanged (int, float newValue) override;
        void parameterGestureChanged (int, bool starting) override;

        AutomationParameter& slot;
        bool inGesture = false;
    };

    void markParameter (MappableParameter& parameter, bool isConnected) override;
    void showToHost (float newValue);

    static constexpr float nothingPending = -1.0f;

    const int slotNumber;
    RTValue<float> pendingValue { nothingPending };
    Feedback feedback { *this };
};
} // namespace kiv
