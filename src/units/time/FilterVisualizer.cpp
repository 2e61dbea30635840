/*
 * Draws a bump for each active tap whose resonance is above zero, using the readers' last values.
 * update rebuilds all bumps and hands them to the cached shapes; a more resonant filter gives a
 * longer and narrower bump. The colours are no parameters, so they announce their changes through
 * a notifier of their own.
 */
#include "units/time/FilterVisualizer.h"

#include "widgets/voices/Axes.h"

namespace kiv::time
{
namespace
{
constexpr int refreshRateHz = 30;
constexpr float bumpOpacity = 0.4f;

/** Of the display's width and height. */
constexpr float bumpShare = 0.25f;
} // namespace

// The outline runs from the top left to the tip and back to the bottom left. The control points
// next to the tip share its x, so the curves meet there without a corner. The fixed x of 0 relies
// on the area starting at the left edge, as makeBump sets it.
void FilterVisualizer::Bump::paint (juce::Graphics& g) const
{
    const auto middle = area.getCentreY(), tip = area.getRight(), quarter = 0.25f * area.getHeight();

    juce::Path outline;
    outline.startNewSubPath (area.getTopLeft());
    outline.cubicTo (0.0f, middle - quarter, tip, middle - shoulder, tip, middle);
    outline.cubicTo (tip, middle + shoulder, 0.0f, middle + quarter, 0.0f, area.getBottom());
    outline.closeSubPath();

    g.setGradientFill (juce::ColourGradient::vertical (colour, colour.withAlpha (0.0f), area));
    g.fillPath (outline);
}

FilterVisualizer::FilterVisualizer (Processor& shownProcessor)
    : ReadingsDisplay (shownProcessor.document, refreshRateHz),
      processor (shownProcessor),
      cutoffRange (document.getParameter (ids::cutoff[0]).getNormalisableRange()),
      resonanceRange (document.getParameter (ids::filterResonance).getNormalisableRange())
{
    listenToReaders ({ ids::filterResonance, ids::transposition });
    listenToReaders (ids::cutoff);
    listenToValues (ids::active);
    listenTo (coloursNotifier, false);
}

void FilterVisualizer::setTapColour (size_t tap, juce::Colour colour)
{
    colours[tap] = colour.withAlpha (bumpOpacity);
    coloursNotifier.notify();
}

void FilterVisualizer::update()
{
    std::vector<Bump> shown;

    for (size_t tap = 0; tap < numTaps; ++tap)
        if (const auto bump = makeBump (tap))
            shown.push_back (*bump);

    bumps.set (std::move (shown));
}

std::optional<FilterVisualizer::Bump> FilterVisualizer::makeBump (size_t tap) const
{
    const auto& readers = processor.getTap (tap).getReaders();

    // The axis is labelled with the transposition's own value, so only its modulation moves the bump.
    const auto cutoff = readers.cutoff.getLastValue() + readers.transposition.getLastValue()
                        - readers.transposition.getParameter().getRealValue();
    const auto sharpness = axes::getPosition (resonanceRange, readers.filterResonance.getLastValue());

    if (! processor.getTap (tap).isActive() || ! std::isfinite (cutoff) || sharpness <= 0.0f)
        return {};

    const auto width = static_cast<float> (getWidth()), height = static_cast<float> (getHeight());
    // Higher notes lie further up, where y is smaller: over 24 to 138, a cutoff of 81 falls on
    // half the height.
    const auto middle = juce::jmap (cutoff, cutoffRange.start, cutoffRange.end, height, 0.0f);
    const auto breadth = 1.0f - sharpness;
    // The 0.1 keeps the sharpest bump from shrinking to nothing. With a sharpness of 0.5 in 800 by
    // 400 pixels, halfHeight is 0.6 * 0.25 * 400 = 60, the width 100 and the shoulder 0.35 * 60 =
    // 21.
    const auto halfHeight = (breadth + 0.1f) * bumpShare * height;

    return Bump { { 0.0f, middle - halfHeight, sharpness * bumpShare * width, 2.0f * halfHeight },
                  (0.3f * breadth + 0.2f) * halfHeight,
                  colours[tap] };
}
} // namespace kiv::time
