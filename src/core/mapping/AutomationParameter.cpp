/*
 * Passes moves both ways between a host slot and its connected parameter. A host move waits in
 * pendingValue until the audio thread takes it and drives the parameter, which starts a hold. The
 * parameter's own changes return through Feedback, held back while a host move is pending or its
 * hold lasts, so that the host does not hear its own moves echoed.
 */
#include "core/mapping/AutomationParameter.h"

namespace kiv
{
AutomationParameter::AutomationParameter (int number)
    : FloatParameter ("automation_" + juce::String (number), "Automation " + juce::String (number), {}, { 0.0f, 1.0f },
                      0.0f, 0.0f),
      slotNumber (number)
{
}

void AutomationParameter::setValue (float newValue)
{
    // Hosts send a slot's own value back to it, and that must not start a hold.
    if (! std::isfinite (newValue) || newValue == getValue())
        return;

    moveTo (newValue);
    pendingValue = getValue();
}

void AutomationParameter::takeHostMove() noexcept
{
    // Moves made between two calls merge into the newest, and the exchange empties pendingValue so
    // that a move drives the parameter once.
    if (pendingValue != nothingPending)
        drive (pendingValue.exchange (nothingPending));
}

void AutomationParameter::markParameter (MappableParameter& parameter, bool isConnected)
{
    // A move meant for the previous parameter must not reach the next one.
    pendingValue = nothingPending;
    parameter.automationParameter = isConnected ? this : nullptr;

    if (isConnected)
    {
        parameter.addListener (&feedback);
        showToHost (parameter.getValue());
    }
    else
    {
        parameter.removeListener (&feedback);
        // Closes a gesture still open on the host's side; without one it returns at once.
        feedback.parameterGestureChanged (0, false);
    }

    parameter.tellMappingChanged();
}

void AutomationParameter::showToHost (float newValue)
{
    if (newValue == getValue())
        return;

    moveTo (newValue);
    sendValueChangedMessageToListeners (newValue);
}

void AutomationParameter::Feedback::parameterValueChanged (int, float newValue)
{
    // A user's gesture wins over the hold.
    if (inGesture || (! slot.isHolding() && slot.pendingValue == nothingPending))
        slot.showToHost (newValue);
}

void AutomationParameter::Feedback::parameterGestureChanged (int, bool starting)
{
    if (std::exchange (inGesture, starting) == starting)
        return;

    if (starting)
        slot.beginChangeGesture();
    else
        slot.endChangeGesture();
}
} // namespace kiv
