/*
 * Paints the bar with its filled part, then the ticks, then the modulation dots, so that the later
 * ones lie on top. All are placed through the slider's geometry, and only the bar takes the track
 * opacity. updateModulationDots stores the values that the dots are drawn from and asks for a
 * repaint when they differ.
 */
#include "core/modulation/ModulatedParameter.h"
#include "widgets/controls/Slider.h"

namespace kiv
{
void Slider::paint (juce::Graphics& g)
{
    if (settings.drawTrack)
    {
        const auto isTranslucent = settings.trackOpacity != 1.0f;

        // The fill overlaps the background, so both are faded as one layer. Fading each alone
        // would let the background show through the fill.
        if (isTranslucent)
            g.beginTransparencyLayer (settings.trackOpacity);

        paintTrack (g);

        if (isTranslucent)
            g.endTransparencyLayer();
    }

    paintTicks (g);
    paintModulationDots (g);
}

void Slider::paintTrack (juce::Graphics& g) const
{
    const juce::Graphics::ScopedSaveState state (g);
    const auto background = makeBand (geometry.bar, geometry.thickness);
    g.setColour (findColour (juce::Slider::backgroundColourId));
    g.fillPath (background);

    if (geometry.track.getLength() <= 0.0f)
        return;

    const auto isBipolar = scale.origin > 0.0f;
    const auto start = isBipolar ? geometry.getTrackPoint (scale.origin) : geometry.bar.getStart();
    // The gradient runs to the end of the travel on the value's side. With an origin of 0.5, a
    // value at 0.3 makes it run to 0, and one at 0.8 to 1.
    const auto brightEnd =
        isBipolar ? geometry.getTrackPoint (scale.origin > getNormalisedValue() ? 0.0f : 1.0f) : geometry.bar.getEnd();
    const auto colour = findColour (juce::Slider::trackColourId);

    // Without a thumb the track reaches half a thickness past the bar at both ends, so the fill
    // has to be cut to the bar's round outline.
    if (! settings.showThumb)
        g.reduceClipRegion (background);

    g.setGradientFill ({ colour.darker (0.5f), start, colour, brightEnd, false });
    g.fillPath (makeBand ({ start, getThumbCentre() }, geometry.thickness,
                          isBipolar ? juce::PathStrokeType::butt : juce::PathStrokeType::rounded));
}

void Slider::paintTicks (juce::Graphics& g) const
{
    const auto modifiers = juce::ModifierKeys::getCurrentModifiers();
    // Ticks fade while SHIFT or CTRL suspends snapping. modifierKeysChanged repaints the slider,
    // which keeps this up to date.
    const auto snaps = ! modifiers.isShiftDown() && ! modifiers.isCommandDown();
    // Swapping x and y turns the direction across the bar: (1, 0) becomes (0, 1). Ticks stick out
    // 2 pixels on both sides.
    const auto reach = juce::Point (geometry.direction.y, geometry.direction.x) * (geometry.thickness / 2.0f + 2.0f);

    g.setColour (findColour (juce::Slider::thumbColourId).withAlpha (juce::uint8 (snaps ? 0x80 : 0x1a)));

    for (const auto special : scale.specialValues)
    {
        const auto point = geometry.getTrackPoint (toPosition (special));
        g.drawLine ({ point - reach, point + reach });
    }
}

void Slider::paintModulationDots (juce::Graphics& g) const
{
    const juce::Rectangle dot (geometry.dotSize, geometry.dotSize);
    g.setColour (findColour (juce::Slider::thumbColourId).brighter (0.7f).withAlpha (0.7f));

    for (const auto modulated : modulatedValues)
        if (std::isfinite (modulated))
            g.fillEllipse (dot.withCentre (geometry.getBarPoint (toPosition (modulated))));
}

void Slider::updateModulationDots()
{
    // Needs a modulatedParameter. Without links the list is empty, which clears dots from earlier.
    auto values =
        modulatedParameter->getNumLinks() > 0 ? modulatedParameter->getActiveModulationValues() : std::vector<float>();
    if (values == modulatedValues)
        return;

    modulatedValues = std::move (values);
    repaint (juce::Rectangle (geometry.bar.getStart(), geometry.bar.getEnd())
                 .expanded (geometry.dotSize)
                 .getSmallestIntegerContainer());
}
} // namespace kiv
