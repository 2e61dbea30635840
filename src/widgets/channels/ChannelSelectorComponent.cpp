/*
 * Edits a set of channels, kept in one integer value, through a scrolling row of toggle buttons.
 * The buttons only display: the content component behind them takes the mouse, finds the channel
 * under it and calls setChannel(), which passes real changes to channelToggled(). write() stores a
 * new value and refreshes the buttons at once, while listeners are told from valueChanged(), which
 * also hears changes made elsewhere.
 */
#include "widgets/channels/ChannelSelectorComponent.h"

#include "core/text/Utf8.h"

namespace kiv
{
ChannelSelectorComponent::ChannelSelectorComponent (const juce::Value& editedValue, int numChannels,
                                                    const ChannelInfos& infos, juce::UndoManager* documentUndoManager)
    : value (editedValue), undoManager (documentUndoManager)
{
    for (auto channel = 0; channel < numChannels; ++channel)
    {
        const auto name = infos.getChannelName (channel);
        auto& button =
            *buttons.add (std::make_unique<ToggleColorButton> (name, infos.getChannelColour (channel), false));
        button.setToggleable (true);
        button.setTooltip (name + utf8 ("    |[click/drag toggle, ⌘-click solo]|"));
        // Lets the content component receive the whole gesture, so that one drag can sweep over
        // several buttons.
        button.setInterceptsMouseClicks (false, false);
        content.addAndMakeVisible (button);
    }

    // False leaves the ownership here: the content is a member and must not be deleted by the
    // viewport.
    viewport.setViewedComponent (&content, false);
    // Hides both scroll bars but still allows scrolling without them.
    viewport.setScrollBarsShown (false, false, true, true);
    viewport.setInterceptsMouseClicks (true, true);
    addAndMakeVisible (viewport);
    value.addListener (this);
}

void ChannelSelectorComponent::resized()
{
    const auto side = getHeight();
    // Each channel gets a square cell: six channels at a height of 20 make the content 120 wide,
    // whatever the width of the viewport.
    content.setSize (side * buttons.size(), side);
    auto row = content.getLocalBounds();

    for (auto* button : buttons)
        button->setBounds (row.removeFromLeft (side).reduced (1));

    viewport.setBounds (getLocalBounds());
}

void ChannelSelectorComponent::paintOverChildren (juce::Graphics& g)
{
    // The fades, which hint at channels beyond an edge, are left out during a press. That is why
    // mouseDown() and mouseUp() repaint the whole selector.
    if (isMouseButtonDown (true))
        return;

    constexpr auto fadeWidth = 5.0f;
    const auto solid = findColour (juce::ResizableWindow::backgroundColourId);
    const auto clear = solid.withAlpha (0.0f);
    const auto fade = [&g] (juce::Rectangle<float> area, juce::Colour left, juce::Colour right)
    {
        g.setGradientFill (juce::ColourGradient::horizontal (left, right, area));
        g.fillRect (area);
    };

    auto bounds = getLocalBounds().toFloat();

    if (viewport.getViewArea().getX() > 0)
        fade (bounds.removeFromLeft (fadeWidth), solid, clear);

    if (viewport.getViewArea().getRight() < content.getWidth())
        fade (bounds.removeFromRight (fadeWidth), clear, solid);
}

void ChannelSelectorComponent::write (juce::int64 newValue, const juce::String& action, int channel)
{
    // Each write is its own undo step, named after the channel's button, so with an undo manager
    // the channel must be a valid index.
    if (undoManager != nullptr)
        undoManager->beginNewTransaction (action + " " + buttons[channel]->getButtonText());

    value = newValue;

    // The value's own notice comes later, perhaps after the next step of a drag.
    updateToggles();
}

juce::int64 ChannelSelectorComponent::read() const { return value.getValue(); }

void ChannelSelectorComponent::updateToggles()
{
    for (auto channel = 0; channel < buttons.size(); ++channel)
        buttons[channel]->setToggleState (isChannelInValue (channel), juce::dontSendNotification);
}

void ChannelSelectorComponent::valueChanged (juce::Value&)
{
    updateToggles();
    tellListeners();
}

// The position is relative to the content, so scrolling needs no correction. Buttons are inset by
// a pixel on each side: with cells of 20, x = 19 and x = 20 belong to no channel.
std::optional<int> ChannelSelectorComponent::getChannelAt (juce::Point<int> position) const
{
    for (auto channel = 0; channel < buttons.size(); ++channel)
        if (buttons[channel]->getBounds().contains (position))
            return channel;

    return std::nullopt;
}

// Passes on differences only; otherwise every mouse move within one button would toggle its
// channel again.
void ChannelSelectorComponent::setChannel (int channel, bool on)
{
    if (isChannelOn (channel) != on)
        channelToggled (channel, on);
}

void ChannelSelectorComponent::ContentComponent::mouseMove (const juce::MouseEvent& event)
{
    if (const auto channel = owner.getChannelAt (event.getPosition()))
        setTooltip (owner.buttons[*channel]->getTooltip());
}

void ChannelSelectorComponent::ContentComponent::mouseDown (const juce::MouseEvent& event)
{
    owner.repaint();
    const auto pressed = owner.getChannelAt (event.getPosition());

    // A gesture that starts on a channel the value cannot hold is ignored to its end.
    ignoresDrag = pressed && ! owner.canHoldChannel (*pressed);

    if (! pressed || ! event.mods.isLeftButtonDown() || ignoresDrag)
        return;

    const auto isSolo = event.mods.isCommandDown();
    // The press decides what the whole drag does. Pressing a channel that is on gives false, and
    // the drag then switches off each channel it crosses; a solo press gives true.
    dragState = isSolo || ! owner.isChannelOn (*pressed);

    if (isSolo)
        for (auto channel = 0; channel < owner.getNumChannels(); ++channel)
            owner.setChannel (channel, channel == *pressed);

    // After a solo this does nothing if the loop has already switched the channel on.
    owner.setChannel (*pressed, dragState);
}

void ChannelSelectorComponent::ContentComponent::mouseDrag (const juce::MouseEvent& event)
{
    if (ignoresDrag)
        return;

    // Gaps between buttons and channels that the value cannot hold are passed over without ending
    // the drag.
    if (const auto channel = owner.getChannelAt (event.getPosition()); channel && owner.canHoldChannel (*channel))
        owner.setChannel (*channel, dragState);
}

void ChannelSelectorComponent::ContentComponent::mouseUp (const juce::MouseEvent&) { owner.repaint(); }
} // namespace kiv
