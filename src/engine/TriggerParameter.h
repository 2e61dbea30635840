#pragma once

#include "core/parameters/Traits.h"

namespace kiv::common
{
/** A switch that does something when it is pressed: by the user, the host or a mapping, but not by a load or an undo.
 */
template <typename Base>
struct TriggerParameter final : BoolTrait<Base>
{
    TriggerParameter (const juce::Identifier& id, const juce::String& parameterName,
                      const juce::String& descriptionText)
        : BoolTrait<Base> (id, parameterName, descriptionText, false)
    {
    }

    /** Any thread. */
    void setValue (float newValue) override
    {
        const auto isPress = ! this->isOn() && this->toReal (newValue) > 0.0f;

        if (isPress && onUserPress && this->isBeingEdited())
            onUserPress();

        Base::setValue (newValue);

        if (isPress)
            pressed = true;
    }

    /** Whether it was pressed since the last call, however briefly. Audio thread, before the parameters are stepped. */
    bool takePress() noexcept
    {
        if (this->isFollowing() && ! this->isOn())
        {
            this->step();

            if (this->isOn())
                pressed = true;
        }

        return pressed.load (std::memory_order_relaxed) && pressed.exchange (false);
    }

    void forgetPress() noexcept { pressed = false; }

    /** Called inside the user's undo transaction, before the audio thread can know of the press. */
    std::function<void()> onUserPress;

private:
    std::atomic<bool> pressed { false };
};
} // namespace kiv::common
