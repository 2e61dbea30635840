#pragma once

#include <juce_graphics/juce_graphics.h>

namespace kiv
{
/** The names and colours under which an editor shows its channels. Message thread. */
struct ChannelInfos
{
    explicit ChannelInfos (int channelCount) : numChannels (channelCount) {}
    virtual ~ChannelInfos() = default;

    int getNumChannels() const noexcept { return numChannels; }

    virtual juce::Colour getChannelColour (int channel) const;
    virtual juce::String getChannelName (int channel) const;

    /** The colour of the voice of this rank among numVoices sounding ones: the blend of the channels that it reaches.
     */
    juce::Colour getMixedColour (float spread, int rank, int numVoices) const;

private:
    int numChannels;
};
} // namespace kiv
