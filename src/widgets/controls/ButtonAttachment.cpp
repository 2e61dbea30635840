#include "widgets/controls/ButtonAttachment.h"

#include "core/document/Document.h"

namespace kiv
{
Button::ParameterAttachment::ParameterAttachment (Button& owner, FloatParameter& boundParameter)
    : button (owner), parameter (boundParameter)
{
    watcher.onValueChanged = [this] { update(); };
    watcher.onMappingChanged = [this] { button.repaint(); };
    watcher.onLockEdited = [this] (bool locked)
    { button.listeners.call (&kiv::Button::Listener::lockChanged, button, locked, button.alone); };

    update();
    button.addListener (this);
}

Button::ParameterAttachment::~ParameterAttachment() { button.removeListener (this); }

void Button::ParameterAttachment::update()
{
    parameterIsOn = parameter.getRealValue() >= 0.5f;
    button.setToggleState (parameterIsOn, juce::sendNotificationSync);
}

void Button::ParameterAttachment::buttonClicked (juce::Button*)
{
    const auto isOn = button.getToggleState();

    // Following the parameter counts as a click too, and must not be written back.
    if (isOn == parameterIsOn)
        return;

    parameterIsOn = isOn;

    // The release of a momentary button belongs to its press: undone by itself, it would leave the button held.
    if (isOn || ! button.settings.momentary)
        parameter.getDocument().getUndoManager().beginNewTransaction ("toggle " + parameter.getQualifiedName()
                                                                      + (isOn ? " on" : " off"));

    parameter.setRealValueAsGesture (isOn ? 1.0f : 0.0f);
    button.listeners.call (&kiv::Button::Listener::valueSet, button, isOn, button.alone);
}
} // namespace kiv
