#pragma once

#include "core/ChannelInfos.h"
#include "core/modulation/ModulatedParameter.h"

namespace kiv::gain
{
/** One slab for each channel, which sinks with Gain, narrows with Distance and is rounded by Muffle. */
struct Visualization final : juce::Component, private Notifier::GraphicalListener
{
    Visualization (Document& document, const ChannelInfos& infos);

    void paint (juce::Graphics&) override;

private:
    void notifierChanged() override;
    void paintSlab (juce::Graphics&, int channel, float decibels, float muffle, float distance) const;

    const ChannelInfos& channelInfos;
    ModulatedParameter &gainParameter, &muffleParameter, &distanceParameter;
    std::vector<float> gainValues, muffleValues, distanceValues;
};
} // namespace kiv::gain
