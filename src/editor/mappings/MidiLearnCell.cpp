/*
 * Displays the control that a learner has heard, or a waiting text until there is one. The
 * learner's callback drives update(), which rereads the learner and then decides on the text, the
 * buttons and the layout. The reset button only changes the learner, and does nothing once that is
 * gone.
 */
#include "editor/mappings/MidiLearnCell.h"

#include "core/text/Utf8.h"
#include "widgets/Icons.h"

namespace kiv::common
{
MidiLearnCell::MidiLearnCell (MidiControls::Learner& shownLearner)
    : learner (&shownLearner),
      resetButton ("Reset mapping", Button::Settings::icon (0), icons::trash()),
      inUseButton ("Controller in use", Button::Settings::icon (0), icons::warning())
{
    inUseButton.setColour (juce::DrawableButton::textColourId, juce::Colours::orange);
    addAndMakeVisible (label);
    // Both buttons start hidden, and update() shows them as needed.
    addChildComponent (resetButton);
    addChildComponent (inUseButton);

    resetButton.onClick = [this]
    {
        if (learner != nullptr)
            learner->setLearnedControl (nullptr);
    };

    // The learner may keep this function after the view is deleted, hence the safe pointer. It has
    // room for one function, so a later view of the same learner takes over the updates.
    learner->onControlLearned = [view = SafePointer (this)] (MidiControl*)
    {
        if (view != nullptr)
            view->update();
    };

    // The learner may already hold a control, which the callback would not report again.
    update();
}

void MidiLearnCell::update()
{
    // The learner must exist here. The callers are the constructor and the learner's own callback,
    // so there is no null check.
    const auto* control = learner->getLearnedControl();
    const auto* owner = control != nullptr ? control->getConnectedParameter() : nullptr;
    const auto colour = juce::LookAndFeel::getDefaultLookAndFeel().findColour (juce::TextEditor::textColourId);

    label.setColour (juce::Label::textColourId, control != nullptr ? colour : colour.withAlpha (juce::uint8 { 0x99 }));
    label.setText (control != nullptr ? control->getDisplayName() : utf8 ("Waiting for input…"),
                   juce::dontSendNotification);
    resetButton.setVisible (control != nullptr);
    // Hearing the control that the parameter already has is no conflict, so only another owner
    // brings up the warning.
    inUseButton.setVisible (owner != nullptr && owner != &learner->getParameter());

    if (inUseButton.isVisible())
        inUseButton.setTooltip ("This controller is already assigned to '" + owner->getQualifiedName()
                                + "'. The previous assignment will be overwritten");

    // Showing or hiding a button does not lay out its parent, yet it changes the room that is left
    // for the label.
    resized();
}

void MidiLearnCell::paint (juce::Graphics& g)
{
    g.setColour (findColour (juce::Slider::trackColourId));
    g.drawRoundedRectangle (getLocalBounds().reduced (1).toFloat(), 5.0f, 2.0f);
}

void MidiLearnCell::resized()
{
    // In a view 153 wide the label gets 142 without buttons, 132 beside the reset button and 115
    // beside both.
    constexpr auto gap = 5;
    auto area = getLocalBounds().reduced (3);
    area.removeFromRight (gap);

    if (resetButton.isVisible())
        resetButton.setBounds (area.removeFromRight (10));

    if (inUseButton.isVisible())
    {
        area.removeFromRight (gap);
        inUseButton.setBounds (area.removeFromRight (12));
    }

    label.setBounds (area);
}
} // namespace kiv::common
