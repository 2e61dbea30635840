/*
 * Keeps a channel's RMS and peak levels in decibels and draws them on a vertical scale. The levels
 * are converted when they are set, so that the tooltip and the painting use the same values, and a
 * repaint is asked for only when one of them has changed.
 */
#include "widgets/displays/LevelDisplay.h"

#include "core/dsp/Decibels.h"
#include "core/text/Formatting.h"

namespace kiv
{
LevelDisplay::LevelDisplay (juce::Colour barColour, const juce::String& channelName,
                            juce::NormalisableRange<float> rangeDb)
    : juce::Component (channelName), colour (barColour), range (std::move (rangeDb))
{
}

void LevelDisplay::setLevels (float rms, float peak)
{
    const std::pair before { rmsDb, peakDb };
    rmsDb = gainToDecibels (rms, silenceAt19Bits);
    peakDb = gainToDecibels (peak, silenceAt19Bits);

    if (before != std::pair { rmsDb, peakDb })
        repaint();
}

juce::String LevelDisplay::getTooltip()
{
    return getName() + ": Peak " + formatDecibels (peakDb, true) + ", RMS " + formatDecibels (rmsDb, true);
}

float LevelDisplay::toY (float decibels) const
{
    // Snapping limits the level to the range first. On a linear range from -60 to 0 dB and a
    // height of 100, -15 dB lies at 0.75 and gives y = 25.
    return (1.0f - range.convertTo0to1 (range.snapToLegalValue (decibels))) * static_cast<float> (getHeight());
}

void LevelDisplay::paint (juce::Graphics& g)
{
    constexpr auto peakLineThickness = 2.0f;
    const auto bounds = getLocalBounds().toFloat();

    if (const auto* meter = getParentComponent())
        g.fillAll (meter->findColour (juce::Slider::backgroundColourId));

    g.setColour (colour);
    // At the bottom of the range the line starts at the lower edge and so isn't visible.
    g.fillRect (bounds.withY (toY (peakDb)).withHeight (peakLineThickness));

    g.setGradientFill (juce::ColourGradient::vertical (colour, colour.withAlpha (0.0f), bounds));
    g.fillRect (bounds.withTop (toY (rmsDb)));
}
} // namespace kiv
