#pragma once

#include "engine/LoadMeterProcessor.h"

namespace kiv::common
{
/** The average and the maximum load as two bars, which turn red after an underrun. A click resets them.
    The statistics must outlive it. Message thread only.
*/
struct LoadMeterComponent final : juce::Component, juce::TooltipClient, private Notifier::GraphicalListener
{
    explicit LoadMeterComponent (LoadMeterProcessor& statistics);

    juce::String getTooltip() override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    struct Bars
    {
        bool operator== (const Bars&) const = default;

        juce::Rectangle<int> maximum, average;
        bool hasUnderruns = false;
    };

    Bars measureBars() const;
    void notifierChanged() override;

    LoadMeterProcessor& processor;
    Bars painted;
};
} // namespace kiv::common
