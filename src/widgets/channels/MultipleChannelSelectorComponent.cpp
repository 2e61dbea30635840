/*
 * Keeps the enabled channels as bits of one mask in the value. A toggle request reads the mask,
 * changes a single bit and writes the result, while listeners are told each channel's state from
 * the toggles, which must therefore be up to date before tell runs.
 */
#include "widgets/channels/MultipleChannelSelectorComponent.h"

namespace kiv
{
namespace
{
constexpr int maskBits = 64;

/** 0 for a channel that the mask has no room for. */
juce::int64 getBit (int channel)
{
    // Channel 3 gives 8 and channel 64 gives 0. The shift is unsigned because channel 63 lands on
    // the sign bit.
    return channel >= 0 && channel < maskBits ? static_cast<juce::int64> (juce::uint64 { 1 } << channel) : 0;
}
} // namespace

MultipleChannelSelectorComponent::MultipleChannelSelectorComponent (const juce::Value& mask, int numChannels,
                                                                    const ChannelInfos& infos, juce::UndoManager* undo)
    : ChannelSelectorComponent (mask, numChannels, infos, undo)
{
    updateToggles();
}

void MultipleChannelSelectorComponent::addListener (Listener* listener)
{
    listeners.add (listener);
    tell (*listener);
}

void MultipleChannelSelectorComponent::channelToggled (int channel, bool on)
{
    // With mask 5, switching channel 1 on stores 7, and switching channel 0 off stores 4.
    if (on)
        write (read() | getBit (channel), "enable", channel);
    else
        write (read() & ~getBit (channel), "disable", channel);
}

bool MultipleChannelSelectorComponent::isChannelInValue (int channel) const { return (read() & getBit (channel)) != 0; }

bool MultipleChannelSelectorComponent::canHoldChannel (int channel) const { return getBit (channel) != 0; }

void MultipleChannelSelectorComponent::tellListeners()
{
    listeners.call ([this] (Listener& listener) { tell (listener); });
}

void MultipleChannelSelectorComponent::tell (Listener& listener)
{
    for (auto channel = 0; channel < getNumChannels(); ++channel)
        listener.channelEnabledChanged (*this, channel, isChannelOn (channel));
}
} // namespace kiv
