/*
 * Lays out three buttons that trigger zoom commands through the command manager, with reset on the
 * right and the two arrows stacked beside it.
 */
#include "widgets/controls/ZoomButtons.h"

#include "widgets/CommandIds.h"
#include "widgets/Icons.h"

namespace kiv
{
ZoomButtons::ZoomButtons (juce::ApplicationCommandManager& commandManager)
    : resetButton ("Reset zoom", Button::Settings::icon (5), icons::zoomReset()),
      zoomInButton ("Zoom in", Button::Settings::icon (1), icons::arrowDropUp()),
      zoomOutButton ("Zoom out", Button::Settings::icon (1), icons::arrowDropDown())
{
    for (const auto& [button, command] :
         { std::pair { &resetButton, commands::resetZoom }, std::pair { &zoomInButton, commands::zoomIn },
           std::pair { &zoomOutButton, commands::zoomOut } })
    {
        addAndMakeVisible (button);
        // The last argument has the button build its tooltip from the command's description and
        // shortcut.
        button->setCommandToTrigger (&commandManager, command, true);
    }
}

void ZoomButtons::resized()
{
    auto area = getLocalBounds();
    // Takes a square, as wide as the component is high.
    resetButton.setBounds (area.removeFromRight (getHeight()));

    // Brings the arrows closer together: a height of 30 leaves 18, so each gets 9.
    area.reduce (0, 6);
    zoomInButton.setBounds (area.removeFromTop (area.getHeight() / 2));
    zoomOutButton.setBounds (area);
}

void ZoomButtons::lookAndFeelChanged()
{
    // A ticked command toggles its button, which must not light an arrow.
    for (auto* arrow : { &zoomInButton, &zoomOutButton })
        arrow->setColour (juce::DrawableButton::textColourOnId, findColour (juce::DrawableButton::textColourId));
}
} // namespace kiv
