/*
 * Places a pause button above a channel selector and maps the space bar to that button. Mouse and
 * keyboard both change the button's toggle state, and its onClick passes the state on to the
 * processor, so the two can't disagree.
 */
#include "units/viz/GlobalControlsComponent.h"

#include "units/viz/Description.h"
#include "widgets/Icons.h"

namespace kiv::viz
{
namespace
{
constexpr int gap = 5;
constexpr int iconMargin = 10;
} // namespace

GlobalControlsComponent::GlobalControlsComponent (Processor& processor, const ChannelInfos& infos)
    : channelSelector (processor.document.getPropertyAsValue (ids::channelEnabled), processor.numChannels, infos,
                       &processor.document.getUndoManager()),
      pauseButton ("Pause", Button::Settings::standard (iconMargin), icons::pause(), icons::resume(), true)
{
    pauseButton.setTooltip ("Toggle pause    |[space bar]|");
    // The displays stay frozen while the editor is closed, so a new editor shows them as they are.
    pauseButton.setToggleState (processor.isPaused(), juce::dontSendNotification);
    pauseButton.onClick = [this, &processor] { processor.setPaused (pauseButton.getToggleState()); };

    addAndMakeVisible (channelSelector);
    addAndMakeVisible (pauseButton);
}

int GlobalControlsComponent::getCellSize (int width) const
{
    // The cells are square, so this is also the selector's height. The lower limit of 1 avoids a
    // division by zero.
    return width / std::max (1, channelSelector.getNumChannels());
}

int GlobalControlsComponent::getPreferredHeight (int width) const
{
    constexpr auto leastForButton = 50, withoutButton = 13, tallest = 70;

    // A square button, the gap and a row of cells. At width 60 with two channels that is 60 + 30 +
    // 5 = 95, limited to 70. At width 20 it is 35, too low for a button, so only 13 is requested.
    const auto height = width + getCellSize (width) + gap;
    return height < leastForButton ? withoutButton : std::min (height, tallest);
}

// The selector is served first and the button gets the rest, possibly nothing. At 60 by 70 with
// one channel, 5 pixels remain for the button and its margin becomes 1.
void GlobalControlsComponent::resized()
{
    auto area = getLocalBounds();
    channelSelector.setBounds (area.removeFromBottom (getCellSize (getWidth())));
    area.removeFromBottom (gap);

    // Over a single wide channel the button is too low for its whole margin.
    pauseButton.setMargin (std::min (iconMargin, area.getHeight() * 3 / 10));
    pauseButton.setBounds (area);
}

bool GlobalControlsComponent::appKeyPressed (const juce::KeyPress& key)
{
    // The comparison includes modifiers, so the space bar combined with Shift, for instance, is
    // left to others.
    if (key != juce::KeyPress (juce::KeyPress::spaceKey))
        return false;

    // The notification triggers onClick; without it the icon would change but the processor would
    // carry on.
    pauseButton.setToggleState (! pauseButton.getToggleState(), juce::sendNotification);
    return true;
}
} // namespace kiv::viz
