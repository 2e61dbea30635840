#pragma once

#include "core/modulation/ModulatedParameter.h"
#include "core/realtime/RTList.h"

namespace kiv
{
/** One use of a modulated parameter by a processor or a voice, with its own instance of every source wired to it.

    Made and destroyed on the message thread, read once a block on the audio thread. It starts active.
*/
struct ModulatedParameter::Reader : Nocopy
{
    /** The last value of a reader that is switched off, or has not read yet. */
    static constexpr float noValue = -std::numeric_limits<float>::infinity();

    explicit Reader (ModulatedParameter& parameter);
    Reader (Document& document, const juce::Identifier& id);
    ~Reader();

    /** The real value: the smoothed setting plus every wire's displacement, kept inside the range. */
    float read (float controlRate) noexcept
    {
        auto position = parameter.getSmoothedValue();

        if (hasInstances)
            position = std::clamp (position + sumInstances (controlRate), 0.0f, 1.0f);

        return position == lastPosition ? lastValue.get() : publish (position);
    }

    /** The switch's setting, inverted while the wires add up to more than 0. */
    bool readBool (float controlRate) noexcept;

    /** An inactive reader is not shown, and the sources behind it rest. Audio thread. */
    void setActive (bool shouldBeActive) noexcept
    {
        if (shouldBeActive != active || (! shouldBeActive && lastPosition != noValue))
            changeActivity (shouldBeActive);
    }

    // Any thread.
    bool isActive() const noexcept { return active; }
    float getLastValue() const noexcept { return lastValue; }
    ModulatedParameter& getParameter() const noexcept { return parameter; }

    /** The last reading before it was converted to the range and snapped, 0 to 1. Audio thread. */
    float getLastPosition() const noexcept { return lastPosition; }

    /** Keeps the count up to date with whether any wire moves this reader. Message thread, once. */
    void countWiresIn (std::atomic<int>& count) noexcept;

private:
    friend struct ModulatedParameter;

    float sumInstances (float controlRate) noexcept;
    float publish (float position) noexcept;
    void changeActivity (bool shouldBeActive) noexcept;
    void attach (Link& link);
    void detach (Link& link);
    void noteWired (bool wasWired) noexcept;

    ModulatedParameter& parameter;
    std::atomic<int>* wiredCount = nullptr;
    float lastPosition = noValue;
    RTValue<float> lastValue { noValue };
    RTValue<bool> active { true }, hasInstances { false };
    RTList<ModulationSource::Instance> instances;
};
} // namespace kiv
