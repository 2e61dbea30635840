#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** One channel's bar, as high as its RMS level, with a line at its peak level. Its background is its parent's
    juce::Slider::backgroundColourId. Message thread only.
*/
struct LevelDisplay final : juce::Component, juce::TooltipClient
{
    LevelDisplay (juce::Colour barColour, const juce::String& channelName, juce::NormalisableRange<float> rangeDb);

    /** Linear levels. */
    void setLevels (float rms, float peak);

    juce::String getTooltip() override;
    void paint (juce::Graphics&) override;

private:
    float toY (float decibels) const;

    const juce::Colour colour;
    const juce::NormalisableRange<float> range;
    float rmsDb = 0.0f, peakDb = 0.0f;
};
} // namespace kiv
