#pragma once

#include "core/dsp/LevelMeters.h"
#include "widgets/displays/LevelDisplay.h"
#include "widgets/displays/PeakDisplay.h"
#include "widgets/graduations/GraduationComponent.h"

namespace kiv
{
/** The meter of one channel as a bare bar. The state must outlive it. Message thread only. */
struct MinimalVUMeterComponent : juce::Component
{
    MinimalVUMeterComponent (const LevelMeters::State& channelState, juce::Colour, const juce::String& channelName,
                             const juce::NormalisableRange<float>& rangeDb);

    /** Takes the present readings, and repaints what they change. */
    virtual void refresh();

    void resized() override { levelDisplay.setBounds (getLocalBounds()); }

protected:
    const LevelMeters::State& state;
    LevelDisplay levelDisplay;
};

/** The same under a box with the highest peak, and with a graduation if asked for. */
struct VUMeterComponent final : MinimalVUMeterComponent
{
    static constexpr int largestPeakBox = 50;

    VUMeterComponent (const LevelMeters::State& channelState, juce::Colour, const juce::String& channelName,
                      const juce::NormalisableRange<float>& rangeDb, bool showGraduation);

    void refresh() override;
    void resized() override;

private:
    PeakDisplay peakDisplay;
    GraduationComponent graduation;
};
} // namespace kiv
