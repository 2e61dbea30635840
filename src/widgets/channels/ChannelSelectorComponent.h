#pragma once

#include "core/ChannelInfos.h"
#include "widgets/controls/ButtonVariants.h"

namespace kiv
{
/** A scrolling row of channel toggles over a document value: click or drag to toggle, CTRL-click to solo.
    The derived classes say what a toggle means. Message thread only.
*/
struct ChannelSelectorComponent : juce::Component, private juce::Value::Listener
{
    int getNumChannels() const { return buttons.size(); }
    bool isChannelOn (int channel) const { return buttons[channel]->getToggleState(); }

    void resized() override;
    void paintOverChildren (juce::Graphics&) override;

protected:
    ChannelSelectorComponent (const juce::Value& editedValue, int numChannels, const ChannelInfos& infos,
                              juce::UndoManager* documentUndoManager);

    /** The user asks for this channel to change. */
    virtual void channelToggled (int channel, bool on) = 0;

    /** Whether the value has this channel on. */
    virtual bool isChannelInValue (int channel) const = 0;

    /** Whether the value has room for this channel. The pointer leaves the others alone. */
    virtual bool canHoldChannel (int) const { return true; }

    /** The value has changed, and the toggles show it. */
    virtual void tellListeners() = 0;

    /** Sets the value as one undo step, named after the action and the channel. */
    void write (juce::int64 newValue, const juce::String& action, int channel);
    juce::int64 read() const;
    void updateToggles();

private:
    /** Takes the mouse for all the buttons, so that one drag can pass over many. */
    struct ContentComponent : juce::Component, juce::SettableTooltipClient
    {
        explicit ContentComponent (ChannelSelectorComponent& selector) : owner (selector) {}

        void mouseMove (const juce::MouseEvent&) override;
        void mouseDown (const juce::MouseEvent&) override;
        void mouseDrag (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent&) override;

        ChannelSelectorComponent& owner;
        bool dragState = false, ignoresDrag = false;
    };

    /** The row is too low for scroll bars: fades at its ends show that there is more. */
    struct CSViewport : juce::Viewport
    {
        void visibleAreaChanged (const juce::Rectangle<int>&) override { repaint(); }
    };

    void valueChanged (juce::Value&) final;

    std::optional<int> getChannelAt (juce::Point<int> position) const;
    void setChannel (int channel, bool on);

    juce::OwnedArray<ToggleColorButton> buttons;
    ContentComponent content { *this };
    CSViewport viewport;
    juce::Value value;
    juce::UndoManager* undoManager;
};
} // namespace kiv
