#pragma once

#include "core/ChannelInfos.h"
#include "units/time/Processor.h"
#include "widgets/displays/CachedShapes.h"
#include "widgets/voices/ReadingsDisplay.h"

namespace kiv::time
{
/** A bar on the tape for each sounding tap: as wide as its crossfade and as tall as its gain. Message thread only. */
struct ImpulseResponseVisualizer final : ReadingsDisplay
{
    struct Bar
    {
        juce::Rectangle<float> area;
        juce::Colour colour;

        bool operator== (const Bar&) const = default;
        juce::Rectangle<float> getBounds() const { return area; }
        void paint (juce::Graphics&) const;
    };

    ImpulseResponseVisualizer (Processor&, const ChannelInfos&);

    /** The seconds of tape across the width. There are no bars unless it is above 0. */
    void setTimeSpan (float seconds);

    const std::vector<Bar>& getBars() const noexcept { return bars.get(); }

private:
    void update() override { bars.set (computeBars()); }
    std::vector<Bar> computeBars() const;
    std::optional<Bar> makeBar (const FilteredTap::Readers&, int rank, int numRunning) const;

    const Processor& processor;
    const ChannelInfos& channelInfos;
    const juce::NormalisableRange<float> gainRange;
    float timeSpan = 0.0f;
    CachedShapes<Bar> bars { *this };
};
} // namespace kiv::time
