/*
 * Turns a shifter's latest parameter readings into a chain of fading dots, one for each pass
 * through the feedback path. computeEchoes() works in seconds and semitones, and two mapping
 * functions apply the parameters' own skews to place the dots on the cursors' axes. The result
 * goes into a cache of shapes, and each echo paints itself from its stored centre, diameter and
 * colour.
 */
#include "units/pitch/FeedbackVisualizer.h"

#include "core/dsp/Notes.h"
#include "widgets/voices/Echoes.h"

namespace kiv::pitch
{
namespace
{
constexpr int refreshRateHz = 60;
constexpr float pictureOpacity = 0.6f;
constexpr float faintestLevel = 0.0005f;

/** Echoes that follow each other more closely pile up, so they start fainter and fade sooner. */
constexpr float shortDelaySeconds = 0.05f;
constexpr float extraDecayOfShortDelays = 0.1f;
} // namespace

float rateToSemitones (float rate)
{
    // The sign is dropped, so -2 gives 12 semitones just as 2 does. The floor stands in for 0,
    // whose logarithm is infinite, and gives about -239 semitones.
    constexpr auto slowestRate = 1.0e-6f;
    return ratioToSemitones (std::max (std::abs (rate), slowestRate));
}

void FeedbackVisualizer::Echo::paint (juce::Graphics& g) const
{
    g.setColour (colour);
    g.fillEllipse (getDotBounds (centre));

    // A glow narrower than a pixel is skipped; the dot alone still marks the echo.
    if (diameter < 1.0f)
        return;

    g.setGradientFill ({ colour, centre, colour.withAlpha (0.0f), centre.translated (0.5f * diameter, 0.0f), true });
    g.fillRect (getGlowBounds());
}

FeedbackVisualizer::FeedbackVisualizer (Processor& processor, size_t index, int leftMarginPixels)
    : ReadingsDisplay (processor.document, refreshRateHz),
      readers (processor.shifters[index].readers),
      activeSwitch (document.getParameter<ActiveParameter> (ids::active[index])),
      leftMargin (static_cast<float> (leftMarginPixels)),
      pitchRange (readers.pitch.getParameter().getNormalisableRange()),
      delayRange (readers.delay.getParameter().getNormalisableRange())
{
    listenToReaders ({ ids::feedback, ids::delayRatio, ids::rate, ids::window, ids::pitch[index], ids::delay[index] });
    listenToValues ({ &ids::active[index], 1 });
    echoes.setAlpha (pictureOpacity);
}

void FeedbackVisualizer::setEchoColour (juce::Colour newColour)
{
    // The colour is stored in each echo, so a new one calls for a new chain.
    colour = newColour;
    notifierChanged();
}

std::vector<FeedbackVisualizer::Echo> FeedbackVisualizer::computeEchoes() const
{
    // The axis is labelled with the ratio's own value, so only its modulation moves the echoes.
    const auto axisRatio = readers.delayRatio.getParameter().getRealValue();
    const auto delay = readers.delay.getLastValue();
    const auto spacing = readers.delayRatio.getLastValue() * delay / axisRatio;
    const auto pitch = readers.pitch.getLastValue();
    const auto interval = pitch + rateToSemitones (readers.rate.getLastValue());
    const auto window = readers.window.getLastValue();
    const auto feedback = readers.feedback.getLastValue();

    // An axis ratio of 0 makes the spacing infinite or NaN, and either one makes the sum
    // non-finite. Such readings give no echoes rather than broken coordinates.
    if (! activeSwitch.isOn() || ! std::isfinite (spacing + interval + window + feedback))
        return {};

    // A delay of 0.025 s starts at level 0.5 and decays by 0.95 times the feedback. A delay of 0
    // starts at 0, so the loop never runs.
    auto level = std::min (axisRatio * delay / shortDelaySeconds, 1.0f);
    const auto decay = feedback * (1.0f - extraDecayOfShortDelays * (1.0f - level));

    std::vector<Echo> chain;

    // From level 1 with a decay of 0.5 this gives 11 echoes, the last at about 0.001. Without any
    // decay, only the limit on the count or the field's edge ends the chain.
    for (; level > faintestLevel && chain.size() < maxEchoesShown; level *= decay)
    {
        const auto numEarlier = static_cast<float> (chain.size());
        const auto time = (numEarlier + 1.0f) * spacing;
        // Clamped at 0 because delayToX() would take a fractional power of a negative number,
        // which is NaN.
        const auto grainStart = std::max (time - 0.5f * window, 0.0f);
        const auto diameter = delayToX (time + window) - delayToX (time);
        // The axis labels already contain the rate, so the first echo sits at the bare pitch and
        // each later one adds pitch and rate: a pitch of 3 at a rate of 2 gives 3, 18, 33.
        const auto y = pitchToY (pitch + numEarlier * interval);

        if (grainStart >= delayRange.end || y - 0.5f * diameter > static_cast<float> (getHeight())
            || y + 0.5f * diameter < 0.0f)
            break;

        chain.push_back ({ { delayToX (grainStart), y }, diameter, colour.withAlpha (getEchoOpacity (level)) });
    }

    return chain;
}

float FeedbackVisualizer::delayToX (float seconds) const
{
    // With a range of 0 to 5 s and a skew of 0.5, 1.25 s lands halfway between the margin and the
    // right edge.
    const auto position = std::pow ((seconds - delayRange.start) / delayRange.getRange().getLength(), delayRange.skew);
    return juce::jmap (position, leftMargin, static_cast<float> (getWidth()));
}

float FeedbackVisualizer::pitchToY (float semitones) const
{
    const auto fromCentre = juce::jmap (semitones, pitchRange.start, pitchRange.end, -1.0f, 1.0f);
    // The power is taken of the magnitude and the sign put back, which mirrors the curve about the
    // centre. With a range of ±24 and a skew of 0.6, 12 semitones lie at about 0.17 of the height
    // from the top.
    const auto skewed = std::copysign (std::pow (std::abs (fromCentre), pitchRange.skew), fromCentre);
    return 0.5f * static_cast<float> (getHeight()) * (1.0f - skewed);
}
} // namespace kiv::pitch
