/*
 * Shows the device selector in a scrolling viewport, below a header with the mute switch. Both act
 * directly on the holder, through its device manager and its mute value, so there is nothing to
 * apply or cancel.
 */
#include "app/SettingsComponent.h"

#include "editor/CallOut.h"
#include "widgets/look/LookAndFeel.h"

namespace app
{
namespace
{
constexpr int channelLimit = 64;

// A processor without a main bus in that direction offers no channels. JUCE answers -1 when no
// channel count is supported, which becomes 0 as well.
int getMostChannels (const juce::AudioProcessor& processor, bool isInput)
{
    const auto* bus = processor.getBus (isInput, 0);
    return bus != nullptr ? std::max (0, bus->getMaxSupportedChannels (channelLimit)) : 0;
}
} // namespace

void SettingsComponent::launch (ProcessorHolder& holder, juce::Component& anchor)
{
    kiv::common::showCallOut (std::make_shared<SettingsComponent> (holder), anchor);
}

SettingsComponent::SettingsComponent (ProcessorHolder& processorHolder)
    : holder (processorHolder),
      deviceSelector (holder.deviceManager, 0, getMostChannels (holder.processor, true), 0,
                      getMostChannels (holder.processor, false), true, true, false, false),
      muteButton (holder.muteInputValue)
{
    // The selector is a member, so the viewport must not delete it.
    viewport.setViewedComponent (&deviceSelector, false);
    addAndMakeVisible (viewport);
    addAndMakeVisible (muteButton);
    addAndMakeVisible (feedbackLabel);
    feedbackLabel.attachToComponent (&muteButton, true);
    setLookAndFeel (&kiv::common::LookAndFeel::getCallOutInstance());

    // The selector finds its own height when it is first laid out.
    setSize (500, 550);
    setSize (getWidth(), getHeaderHeight() + deviceSelector.getHeight());
}

// Not sooner: the way to another device often leads through having none.
SettingsComponent::~SettingsComponent() { holder.deviceManager.useSilentDeviceIfNoneIsOpen(); }

// Half an item of space above the switch, then the switch itself: with items 24 high the header is
// 36, and the switch runs from 12 to 36.
int SettingsComponent::getHeaderHeight() const { return deviceSelector.getItemHeight() * 3 / 2; }

void SettingsComponent::resized()
{
    auto area = getLocalBounds();
    const auto header = area.removeFromTop (getHeaderHeight());
    const auto itemHeight = deviceSelector.getItemHeight();

    // In line with the selector's own controls.
    muteButton.setBounds (header.proportionOfWidth (0.35f), itemHeight / 2, header.proportionOfWidth (0.6f),
                          itemHeight);

    viewport.setBounds (area);
    // Leaves room for the vertical scroll bar, which would otherwise cover the selector's right
    // edge and call for a horizontal one.
    deviceSelector.setSize (std::max (0, area.getWidth() - viewport.getScrollBarThickness()), area.getHeight());
}
} // namespace app
