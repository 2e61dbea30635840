#pragma once

#include "widgets/channels/ChannelSelectorComponent.h"

namespace kiv
{
/** Picks exactly one channel. The value holds its index. */
struct ExclusiveChannelSelectorComponent : ChannelSelectorComponent
{
    struct Listener
    {
        virtual ~Listener() = default;

        virtual void channelSelected (ExclusiveChannelSelectorComponent&, int channel) = 0;
    };

    ExclusiveChannelSelectorComponent (const juce::Value& index, int numChannels, const ChannelInfos&,
                                       juce::UndoManager*);

    /** Tells the new listener the present state at once. */
    void addListener (Listener* listener);
    void removeListener (Listener* listener) { listeners.remove (listener); }

private:
    void channelToggled (int channel, bool on) override;
    bool isChannelInValue (int channel) const override;
    void tellListeners() override;
    void tell (Listener&);

    juce::ListenerList<Listener> listeners;
};
} // namespace kiv
