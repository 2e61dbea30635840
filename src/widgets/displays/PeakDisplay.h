#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** The box that holds a channel's highest peak so far. From 0 dB on it is filled with juce::Slider::thumbColourId.
    Message thread only.
*/
struct PeakDisplay final : juce::Component, juce::TooltipClient
{
    /** A linear level. */
    void setMaximum (float maximum);

    juce::String getTooltip() override;
    void paint (juce::Graphics&) override;

private:
    float maxDb = 0.0f;
};
} // namespace kiv
