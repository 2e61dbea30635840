#pragma once

#include "core/ChannelInfos.h"
#include "widgets/displays/VUMeterComponent.h"
#include "widgets/layout/Opaque.h"

namespace kiv
{
/** A meter for each channel, in two rows when they get too narrow. A click resets the highest peaks of all.
    The levels must outlive it. Message thread only.
*/
struct VUMetersComponent : Opaque<juce::Component>, private Notifier::GraphicalListener
{
    /** A first channel that is the sum of the others is a faint, wide bar behind them. */
    VUMetersComponent (LevelMeters& levels, const ChannelInfos&, const juce::NormalisableRange<float>& rangeDb,
                       bool firstChannelIsSum, bool showGraduation);

    /** In the order of the channels. Each paints on its own juce::Slider::backgroundColourId. */
    const juce::OwnedArray<MinimalVUMeterComponent>& getMeters() const noexcept { return meters; }

    void mouseDown (const juce::MouseEvent&) override;
    void resized() override;

private:
    void notifierChanged() override;

    /** Returns the width that each meter has, with its gaps. */
    int layOutRow (juce::Rectangle<int> row, int first, int numPlaces);

    LevelMeters& source;
    const bool firstIsSum;
    juce::OwnedArray<MinimalVUMeterComponent> meters;
};
} // namespace kiv
