/*
 * Samples the gain of the bands at one point per pixel column and turns the columns into traces.
 * computeCurves reads the processor's parameters, then takes the bands one by one: it computes a
 * band's gains in the shared row response, adds that row to the row of each channel, and reuses it
 * for the next band. The mix is applied once all bands are in. The transposition and the global
 * gain have to be read first, because the functions that place pitches and gains rely on them.
 * Painting only draws the stored curves, and a repaint is requested only if they differ from the
 * previous ones.
 */
#include "units/band/ResponseVisualiser.h"

#include "core/dsp/Channels.h"
#include "core/dsp/Decibels.h"
#include "core/dsp/Notes.h"
#include "widgets/voices/Axes.h"

namespace kiv::band
{
namespace
{
constexpr int refreshRateHz = 60;
constexpr int secondLookMs = 100;
// Bands at or below this gain get neither a curve nor a dot, and add nothing to the channels.
constexpr float quietestShownDecibels = -96.0f;
constexpr float peakOpacity = 0.4f;
constexpr float channelCurveThickness = 2.0f;

/** The narrowest transition that is drawn: two pixel columns, as the filter's is two bins. */
float getResolution (float semitonesPerColumn)
{
    // For small steps this comes close to twice the step: 0.1 semitones per column gives about
    // 0.198. For coarse ones it falls a little short: 1 semitone per column gives about 1.84.
    return ratioToSemitones (1.0f + 2.0f * (1.0f - semitonesToRatio (-semitonesPerColumn)));
}

// Crossfades from the dry signal, whose gain is 1 in each column, to the bank's own gains. With
// eased at 0 each gain becomes 1, and with eased at 1 it stays as it was. Halfway, at 0.5, both
// sides weigh 0.75, so a gain of 0 becomes 0.75 and a gain of 1 becomes 1.5.
void applyMix (std::span<float> gains, float mix)
{
    const auto eased = smoothstep (mix);

    for (auto& gain : gains)
        gain = (2.0f - eased) * eased * gain + (1.0f - eased * eased);
}
} // namespace

ResponseVisualiser::ResponseVisualiser (Processor& shownProcessor, const ChannelInfos& infos)
    : ReadingsDisplay (shownProcessor.document, refreshRateHz),
      processor (shownProcessor),
      channelInfos (infos),
      pitchRange (document.getParameter (ids::pitch[0]).getNormalisableRange()),
      widthRange (document.getParameter (ids::width[0]).getNormalisableRange()),
      gainRange (document.getParameter (ids::gain[0]).getNormalisableRange()),
      responses (static_cast<size_t> (infos.getNumChannels())),
      secondLook (
          [this]
          {
              // The timer would repeat otherwise; stopping it here gives one second look for each
              // start.
              secondLook.stopTimer();
              computeCurves();
          })
{
    listenToReaders ({ ids::slope, ids::bump, ids::spread, ids::globalGain, ids::transpose, ids::mix });
    listenToReaders (ids::gain);
    listenToReaders (ids::pitch);
    listenToReaders (ids::width);
    listenTo (processor, true);
}

void ResponseVisualiser::setShowsGain (bool shouldShowGain)
{
    // Only placeDot uses this flag, so the traces come out the same either way.
    showsGain = shouldShowGain;
    notifierChanged();
}

void ResponseVisualiser::update()
{
    computeCurves();
    // Starting a running timer restarts its countdown, so a quick run of updates ends in a single
    // second look, after the last of them.
    secondLook.startTimer (secondLookMs);
}

void ResponseVisualiser::computeCurves()
{
    const auto& parameters = processor.readActualParameters();
    transposition = document.getParameter (ids::transpose).getRealValue();
    globalGain = document.getParameter (ids::globalGain).getRealValue();

    response.resize (static_cast<size_t> (getWidth()));

    // The bands are summed into these rows, so they have to start at 0 and be as long as response.
    for (auto& row : responses)
        row.assign (response.size(), 0.0f);

    // Moves the old curves out for the comparison at the end and leaves empty vectors to fill.
    const auto previousBands = std::exchange (bandCurves, {});
    const auto previousChannels = std::exchange (channelCurves, {});

    for (int rank = 0; rank < parameters.count; ++rank)
    {
        const auto& band = parameters.bands[static_cast<size_t> (rank)];

        // A skipped band still counts in rank and count, so the other bands keep their colours and
        // channels.
        if (band.gain <= quietestShownDecibels || std::abs (band.width) >= 1.0f)
            continue;

        computeResponse (band);
        addResponseToChannels (rank, parameters.count, band.spread);
        bandCurves.push_back ({ channelInfos.getMixedColour (band.spread, rank, parameters.count), placeDot (band),
                                makeTrace (response) });
    }

    for (auto& row : responses)
    {
        // Without any audible band the row is all 0 here and becomes the flat gain of the dry
        // signal alone.
        applyMix (row, parameters.mix);
        channelCurves.push_back (makeTrace (row));
    }

    if (bandCurves != previousBands || channelCurves != previousChannels)
    {
        canvas.invalidate();
        repaint();
    }
}

void ResponseVisualiser::computeResponse (const ActualParameters::Band& band)
{
    const BandOutline outline (band, silenceAt19Bits);
    // The parameters hold pitches with the transposition included, so column 0 stands for the
    // start of the pitch range moved by it.
    const auto firstPitch = pitchRange.start + transposition;
    const auto semitonesPerColumn = pitchRange.getRange().getLength() / static_cast<float> (std::max (getWidth(), 1));
    // A slope narrower than the resolution is widened to it, which also keeps a slope of 0 from
    // dividing by zero.
    const auto steepness = 1.0f / std::max (getResolution (semitonesPerColumn), band.slope);

    for (size_t column = 0; column < response.size(); ++column)
    {
        const auto shape =
            bandShape (outline, firstPitch + static_cast<float> (column) * semitonesPerColumn, steepness);
        // Cubing makes the flanks fall faster than the shape itself: a shape of 0.5 leaves 0.125
        // of the amplitude.
        response[column] = shape * shape * shape * outline.amplitude;
    }
}

// Channels that the band owns take it in full and the others scaled by spread, so at 0 they get
// nothing of it and at 1 all channels get the same.
void ResponseVisualiser::addResponseToChannels (int rank, int numActive, float spread)
{
    const auto numChannels = channelInfos.getNumChannels();

    for (int channel = 0; channel < numChannels; ++channel)
        juce::FloatVectorOperations::addWithMultiply (
            responses[static_cast<size_t> (channel)].data(), response.data(),
            voiceOwnsChannel (rank, numActive, channel, numChannels) ? 1.0f : spread, response.size());
}

Trace ResponseVisualiser::makeTrace (std::span<const float> gains) const
{
    const auto bottom = positionToY (0.0f);
    auto y = bottom;

    // Each point holds the column, the curve's height there and the common bottom line, so a trace
    // can be filled as well as stroked.
    Trace trace (gains.size());

    for (size_t column = 0; column < gains.size(); ++column)
    {
        // Most of a response is flat, and the logarithm and the axis's skew are what costs.
        if (column == 0 || ! juce::exactlyEqual (gains[column], gains[column - 1]))
            y = positionToY (
                axes::getPosition (gainRange, gainToDecibels (gains[column], silenceAt19Bits) - globalGain));

        trace[column] = { static_cast<float> (column), y, bottom };
    }

    return trace;
}

juce::Point<float> ResponseVisualiser::placeDot (const ActualParameters::Band& band) const
{
    // The pitch and the gain are shifted back to the parameters' own ranges; the width has no
    // global offset.
    return { axes::getPosition (pitchRange, band.pitch - transposition) * static_cast<float> (getWidth()),
             positionToY (showsGain ? axes::getPosition (gainRange, band.gain - globalGain)
                                    : axes::getPosition (widthRange, band.width)) };
}

float ResponseVisualiser::positionToY (float position) const
{
    // Silence lies just below the edge, where its line cannot be seen.
    return static_cast<float> (getHeight() + 1) * (1.0f - position);
}

void ResponseVisualiser::paint (juce::Graphics& g)
{
    canvas.paint (g, getLocalBounds(), getLocalBounds(),
                  [this] (TraceCanvas::Painter& painter) { drawCurves (painter); });

    // Drawn after the canvas, so that the dots lie over all curves.
    for (const auto& curve : bandCurves)
    {
        g.setColour (curve.colour);
        g.fillEllipse (getDotBounds (curve.dot));
    }
}

void ResponseVisualiser::drawCurves (TraceCanvas::Painter& painter) const
{
    const auto height = static_cast<float> (getHeight());

    for (const auto& curve : bandCurves)
    {
        // Smaller values are higher up. Starting from the height keeps the peak inside the display
        // even for a silent trace, which lies one pixel below it.
        auto peakY = height;

        for (const auto& point : curve.trace)
            peakY = std::min (peakY, point.upper);

        painter.fillBand (curve.trace, { curve.colour, peakY, peakOpacity, height, 0.0f });
    }

    // Later channels lie on top, so they are fainter.
    for (int channel = 0; const auto& trace : channelCurves)
    {
        // The opacities run 1/2, 1/3, 1/4 and so on. The traces were stored in channel order, so
        // counting them gives the channel.
        const auto colour = channelInfos.getChannelColour (channel).withAlpha (1.0f / static_cast<float> (channel + 2));
        painter.strokeEdge (trace, &TracePoint::upper, colour, channelCurveThickness);
        ++channel;
    }
}
} // namespace kiv::band
