#pragma once

#include "widgets/channels/ChannelSelectorComponent.h"

namespace kiv
{
/** Picks any channels. The value is a 64-bit mask, so channels from the 65th on stay off and ignore the pointer. */
struct MultipleChannelSelectorComponent : ChannelSelectorComponent
{
    struct Listener
    {
        virtual ~Listener() = default;

        /** Called for every channel on every change. */
        virtual void channelEnabledChanged (MultipleChannelSelectorComponent&, int channel, bool enabled) = 0;
    };

    MultipleChannelSelectorComponent (const juce::Value& mask, int numChannels, const ChannelInfos&,
                                      juce::UndoManager*);

    /** Tells the new listener the present state at once. */
    void addListener (Listener* listener);
    void removeListener (Listener* listener) { listeners.remove (listener); }

private:
    void channelToggled (int channel, bool on) override;
    bool isChannelInValue (int channel) const override;
    bool canHoldChannel (int channel) const override;
    void tellListeners() override;
    void tell (Listener&);

    juce::ListenerList<Listener> listeners;
};
} // namespace kiv
