/*
 * Keeps the selected channel's index in the value: switching a channel on writes its index, and
 * listeners are told the index read back from the value.
 */
#include "widgets/channels/ExclusiveChannelSelectorComponent.h"

namespace kiv
{
ExclusiveChannelSelectorComponent::ExclusiveChannelSelectorComponent (const juce::Value& index, int numChannels,
                                                                      const ChannelInfos& infos,
                                                                      juce::UndoManager* undo)
    : ChannelSelectorComponent (index, numChannels, infos, undo)
{
    // A virtual call during the base constructor would not reach this class's isChannelInValue.
    updateToggles();
}

void ExclusiveChannelSelectorComponent::addListener (Listener* listener)
{
    listeners.add (listener);
    tell (*listener);
}

void ExclusiveChannelSelectorComponent::channelToggled (int channel, bool on)
{
    // Switching a channel off writes nothing: with 2 stored, switching channel 2 off leaves 2
    // selected.
    if (on)
        write (channel, "select", channel);
}

bool ExclusiveChannelSelectorComponent::isChannelInValue (int channel) const { return read() == channel; }

void ExclusiveChannelSelectorComponent::tellListeners()
{
    listeners.call ([this] (Listener& listener) { tell (listener); });
}

void ExclusiveChannelSelectorComponent::tell (Listener& listener)
{
    listener.channelSelected (*this, static_cast<int> (read()));
}
} // namespace kiv
