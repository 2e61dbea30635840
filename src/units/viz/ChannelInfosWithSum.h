#pragma once

#include "core/ChannelInfos.h"

namespace kiv::viz
{
/** The channels of the analysis: their sum first, then the unit's own. Message thread. */
struct ChannelInfosWithSum final : ChannelInfos
{
    /** The unit's channel infos must outlive these. */
    explicit ChannelInfosWithSum (const ChannelInfos& unitChannels)
        : ChannelInfos (unitChannels.getNumChannels() + 1), wrapped (unitChannels)
    {
    }

    juce::Colour getChannelColour (int channel) const override
    {
        return channel == 0 ? juce::Colours::white : wrapped.getChannelColour (channel - 1);
    }

    juce::String getChannelName (int channel) const override
    {
        return channel == 0 ? "Sum" : wrapped.getChannelName (channel - 1);
    }

private:
    const ChannelInfos& wrapped;
};
} // namespace kiv::viz
