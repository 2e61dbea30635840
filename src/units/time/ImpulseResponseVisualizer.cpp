/*
 * Turns the taps' latest readings into bars along the tape. A new time span or a notice from the
 * listeners set up in the constructor leads to computeBars, which takes one snapshot of the
 * running taps and has makeBar place each one that is still switched on. Painting then needs only
 * the finished rectangles and colours.
 */
#include "units/time/ImpulseResponseVisualizer.h"

#include "core/MakeArray.h"
#include "widgets/voices/Axes.h"

namespace kiv::time
{
namespace
{
constexpr int refreshRateHz = 30;

/** In pixels. A span near 0 would otherwise ask for a gradient that is longer than the renderer can count. */
constexpr float narrowestBar = 2.0f, widestBar = 1.0e5f;
} // namespace

void ImpulseResponseVisualizer::Bar::paint (juce::Graphics& g) const
{
    // Both ends keep the bar's own colour and lose only their alpha, so the edges fade without a
    // shift in hue.
    auto gradient = juce::ColourGradient::horizontal (colour.withAlpha (0.0f), colour.withAlpha (0.0f), area);
    gradient.addColour (0.5, colour);
    g.setGradientFill (std::move (gradient));
    g.fillRect (area);
}

ImpulseResponseVisualizer::ImpulseResponseVisualizer (Processor& shownProcessor, const ChannelInfos& infos)
    : ReadingsDisplay (shownProcessor.document, refreshRateHz),
      processor (shownProcessor),
      channelInfos (infos),
      gainRange (document.getParameter (ids::gain[0]).getNormalisableRange())
{
    listenToReaders ({ ids::spread, ids::crossfadeTime, ids::delayScale, ids::globalGain });
    listenToReaders (ids::delay);
    listenToReaders (ids::gain);
    listenToValues (ids::active);

    // The colours change once more when a tap has faded out, which no parameter tells.
    listenTo (shownProcessor.scopes.notifier, false);
}

void ImpulseResponseVisualizer::setTimeSpan (float seconds)
{
    timeSpan = seconds;
    // The span is a plain field that no listener watches, so its change has to be announced here.
    notifierChanged();
}

std::vector<ImpulseResponseVisualizer::Bar> ImpulseResponseVisualizer::computeBars() const
{
    // Written as a negation so that NaN is turned away too; makeBar divides by the span.
    if (! (timeSpan > 0.0f))
        return {};

    // Read once, so that the count covers every bar whatever the audio thread does meanwhile.
    const auto running = makeArray<numTaps> ([this] (size_t tap) { return processor.getTap (tap).isRunning(); });
    const auto numRunning = static_cast<int> (std::count (running.begin(), running.end(), true));

    std::vector<Bar> shown;

    // A tap that is fading out still counts in numRunning but gets no bar, as it is already
    // switched off.
    for (size_t index = 0; index < numTaps; ++index)
        if (const auto& tap = processor.getTap (index); running[index] && tap.isActive())
            if (const auto bar = makeBar (tap.getReaders(), static_cast<int> (shown.size()), numRunning))
                shown.push_back (*bar);

    return shown;
}

std::optional<ImpulseResponseVisualizer::Bar> ImpulseResponseVisualizer::makeBar (const FilteredTap::Readers& readers,
                                                                                  int rank, int numRunning) const
{
    const auto pixelsPerSecond = static_cast<float> (getWidth()) / timeSpan;
    // With 400 pixels for 2 seconds, a delay of 0.5 at a scale of 1 gives x = 100, and a crossfade
    // of 0.1 is 20 pixels wide: the bar runs from 80 to 100.
    const auto x = readers.delay.getLastValue() * readers.delayScale.getLastValue() * pixelsPerSecond;
    const auto crossfade = readers.crossfadeTime.getLastValue() * pixelsPerSecond;
    const auto spread = readers.spread.getLastValue();

    // One NaN or infinite term spoils the whole sum, so a single test covers all three readings.
    if (! std::isfinite (x + crossfade + spread))
        return {};

    const auto width = std::clamp (crossfade, narrowestBar, widestBar);
    const auto share = axes::getPosition (gainRange, readers.gain.getLastValue() + readers.globalGain.getLastValue());
    const auto height = static_cast<float> (getHeight());

    return Bar { { std::clamp (x - width, 0.0f, static_cast<float> (getWidth())), 0.5f * (1.0f - share) * height, width,
                   share * height },
                 channelInfos.getMixedColour (spread, rank, numRunning) };
}
} // namespace kiv::time
