/*
 * Shows the RMS and peak levels of a channel, and in the fuller meter also the maximum in a box on
 * top and, if wanted, a graduation. The values reach the displays only when refresh() is called.
 */
#include "widgets/displays/VUMeterComponent.h"

namespace kiv
{
MinimalVUMeterComponent::MinimalVUMeterComponent (const LevelMeters::State& channelState, juce::Colour colour,
                                                  const juce::String& channelName,
                                                  const juce::NormalisableRange<float>& rangeDb)
    : state (channelState), levelDisplay (colour, channelName, rangeDb)
{
    addAndMakeVisible (levelDisplay);
}

void MinimalVUMeterComponent::refresh() { levelDisplay.setLevels (state.rms, state.peak); }

VUMeterComponent::VUMeterComponent (const LevelMeters::State& channelState, juce::Colour colour,
                                    const juce::String& channelName, const juce::NormalisableRange<float>& rangeDb,
                                    bool showGraduation)
    : MinimalVUMeterComponent (channelState, colour, channelName, rangeDb),
      graduation ({ .steps = { 2, 6, 1000 }, .horizontal = false, .reversed = true })
{
    peakDisplay.setColour (juce::Slider::thumbColourId, juce::Colours::red);
    addAndMakeVisible (peakDisplay);

    if (showGraduation)
    {
        // The marks do not change with the levels, so they are kept as an image while the display
        // beneath them is redrawn.
        graduation.setBufferedToImage (true);
        graduation.setNormalisableRange (rangeDb);
        graduation.setInterceptsMouseClicks (false, false);
        // Added last and therefore in front of the level display, which is why it lets the mouse
        // through.
        addAndMakeVisible (graduation);
    }
}

void VUMeterComponent::refresh()
{
    MinimalVUMeterComponent::refresh();
    peakDisplay.setMaximum (state.maximum);
}

void VUMeterComponent::resized()
{
    auto area = getLocalBounds();
    // As high as the meter is wide, up to a limit.
    peakDisplay.setBounds (area.removeFromTop (std::min (getWidth(), largestPeakBox)));
    area.removeFromTop (2);
    levelDisplay.setBounds (area);
    // Shares the area and the range of the level display, so that the marks match the levels.
    graduation.setBounds (area);
}
} // namespace kiv
