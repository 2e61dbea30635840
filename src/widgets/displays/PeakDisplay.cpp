/*
 * Converts a linear peak to decibels once, on arrival, and shows it as text on a filled box and in
 * a tooltip.
 */
#include "widgets/displays/PeakDisplay.h"

#include "core/dsp/Decibels.h"
#include "core/text/Formatting.h"

namespace kiv
{
void PeakDisplay::setMaximum (float maximum)
{
    // The exchange stores the new level and hands back the old one, so an unchanged peak costs no
    // repaint.
    if (const auto decibels = gainToDecibels (maximum, silenceAt19Bits); std::exchange (maxDb, decibels) != decibels)
        repaint();
}

juce::String PeakDisplay::getTooltip() { return "Max peak: " + formatDecibels (maxDb, true) + " (click to reset)"; }

void PeakDisplay::paint (juce::Graphics& g)
{
    constexpr auto textShare = 0.6f, smallestText = 12.0f;

    if (maxDb >= 0.0f)
        g.fillAll (findColour (juce::Slider::thumbColourId).withAlpha (juce::uint8 { 0xcc }));
    else if (const auto* meter = getParentComponent())
        g.fillAll (meter->findColour (juce::Slider::backgroundColourId));

    const auto textHeight = textShare * static_cast<float> (getHeight());

    // A height of 19 gives text of 11.4, so only the fill is shown; from 20 on the number fits.
    if (textHeight < smallestText)
        return;

    g.setFont (juce::FontOptions (textHeight));
    g.setColour (findColour (juce::TextButton::textColourOnId));
    g.drawText (formatDecibels (maxDb, false), getLocalBounds(), juce::Justification::centred, false);
}
} // namespace kiv
