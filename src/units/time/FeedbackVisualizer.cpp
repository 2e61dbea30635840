/*
 * Predicts a tap's repetitions from the last values of its readers, rather than from the sound,
 * and draws them as dots. update recomputes the row and repaints only if it differs from the one
 * shown. Each dot lies one period after the one before, and its level is the previous level times
 * the feedback.
 */
#include "units/time/FeedbackVisualizer.h"

#include "core/dsp/Decibels.h"
#include "widgets/voices/Axes.h"
#include "widgets/voices/Echoes.h"

namespace kiv::time
{
namespace
{
constexpr int refreshRateHz = 60;

/** Dots that follow each other more closely than this share of the axis pile up, so they are dimmed. */
constexpr float shortDelayShare = 0.05f;

/** The dots end this far above the bottom of the gain axis. */
constexpr float floorMarginDecibels = 10.0f;
} // namespace

FeedbackVisualizer::FeedbackVisualizer (Processor& shownProcessor, size_t index, const Axes& axesOfField)
    : ReadingsDisplay (shownProcessor.document, refreshRateHz),
      processor (shownProcessor),
      tap (processor.getTap (index)),
      fieldAxes (axesOfField),
      activeListener (document, { { ids::active[index], [this] (float active) { setVisible (active > 0.0f); } } })
{
    // Everything that computeDots takes from the readers must be listed here, or the dots would go
    // stale when it changes.
    listenToReaders ({ ids::delay[index], ids::delayScale, ids::transportSpeed, ids::gain[index], ids::globalGain,
                       ids::feedback, ids::cutoff[index], ids::transposition });
}

void FeedbackVisualizer::setTapColour (juce::Colour newColour)
{
    colour = newColour;
    notifierChanged();
}

void FeedbackVisualizer::update()
{
    auto newDots = computeDots();

    if (newDots == dots)
        return;

    dots = std::move (newDots);

    // All of it: clipping to the patchwork that 32 rows would leave costs more than it saves.
    repaint();
}

std::vector<FeedbackVisualizer::Dot> FeedbackVisualizer::computeDots() const
{
    const auto& [delayRange, gainRange, cutoffRange, yAxisMode] = fieldAxes;
    const auto& readers = tap.getReaders();
    const auto period = readers.delay.getLastValue() * readers.delayScale.getLastValue() / processor.transportSpeed;
    const auto decibels = readers.gain.getLastValue() + readers.globalGain.getLastValue();
    const auto feedback = readers.feedback.getLastValue();
    const auto cutoff = readers.cutoff.getLastValue() + readers.transposition.getLastValue();

    // A stopped tape makes the period infinite or, with a delay of 0, NaN. The negated test
    // rejects both, and also a period of 0, with which time would never advance.
    if (! (std::isfinite (decibels + feedback + period) && period > 0.0f))
        return {};

    const auto showsGain = yAxisMode == YAxisMode::gain;
    const auto lowestLevel = std::max (silenceAt19Bits, decibelsToGain (gainRange.start + floorMarginDecibels));
    const auto highestLevel = decibelsToGain (gainRange.end, silenceAt19Bits);
    // On a linear axis from 0 to 1.5 s the limit is 0.075 s, so a period of 0.03 s dims the dots
    // to 0.4.
    const auto fade = std::min (period / delayRange.convertFrom0to1 (shortDelayShare), 1.0f);

    std::vector<Dot> row;
    auto level = decibelsToGain (decibels);

    // For a tap at 0 dB with a feedback of 0.5, a period of 0.4 s and an axis ending at 1.5 s, the
    // dots fall at 0.4, 0.8 and 1.2 s with levels 1, 0.5 and 0.25.
    for (auto time = period; time < delayRange.end && row.size() < maxEchoesShown; time += period, level *= feedback)
    {
        // With a feedback above 1 the row ends at the top of the gain axis; on the cutoff axis the
        // level has no height, so only the other limits apply.
        if (! (level > lowestLevel) || (showsGain && level >= highestLevel))
            break;

        const auto height =
            showsGain ? axes::getPosition (gainRange, gainToDecibels (level)) : axes::getPosition (cutoffRange, cutoff);

        row.push_back (
            { getLocalBounds().toFloat().getRelativePoint (axes::getPosition (delayRange, time), 1.0f - height),
              colour.withAlpha (getEchoOpacity (level) * fade) });
    }

    return row;
}

void FeedbackVisualizer::paint (juce::Graphics& g)
{
    const auto clip = g.getClipBounds().toFloat();

    for (const auto& dot : dots)
    {
        if (const auto bounds = getDotBounds (dot.centre); ! dot.colour.isTransparent() && bounds.intersects (clip))
        {
            g.setColour (dot.colour);
            g.fillEllipse (bounds);
        }
    }
}
} // namespace kiv::time
