/*
 * Lays out the mute notice and its switch, which is tied to the caller's Value and so needs no
 * click handler.
 */
#include "app/MuteNotification.h"

namespace app
{
MuteButton::MuteButton (const juce::Value& inputMuted) : ToggleButton ("Mute audio input")
{
    // Refers to the same underlying value rather than copying it, so that a change on either side
    // shows on the other.
    getToggleStateValue().referTo (inputMuted);
}

MuteNotification::MuteNotification (const juce::Value& inputMuted)
    : label ({}, "Audio input is muted to avoid feedback loop"), muteButton (inputMuted)
{
    label.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (label);
    addAndMakeVisible (muteButton);
    setSize (300, 90);
}

void MuteNotification::resized()
{
    auto area = getLocalBounds();
    const auto strip = area.removeFromBottom (35);

    muteButton.setBounds (strip);
    // Fitting the text changes the width, so centring has to come after it.
    muteButton.changeWidthToFitText();
    muteButton.setCentrePosition (strip.getCentre());
    label.setBounds (area);
}
} // namespace app
