/*
 * Paints the current mix of waveshapes by running a fresh oscillator for each trace. A change to a
 * shape's gain or morph asks for a repaint; paint() then reads the document once into a model, and
 * makeTrace() takes its own copy, sets frequency and phase, and turns blocks of samples into a
 * path. No oscillator is kept from one paint to the next.
 */
#include "units/gen/WaveshapeVisualiser.h"

#include "units/gen/Description.h"
#include "units/gen/Oscillator.h"
#include "units/gen/ParameterValues.h"

namespace kiv::gen
{
namespace
{
constexpr int numTraces = 5;

/** One sample is one pixel. */
constexpr float pixelsPerCycle = 80.0f;

/** Sets the narrowest pulse, the steepest slope and the deepest modulation that are drawn. */
constexpr float modelNote = -42.0f;

/** Of the frequency, and of a cycle. */
constexpr float shiftPerTrace = 0.04f;

constexpr float heightPerUnit = 0.15f;
constexpr double fadedEnds = 0.1;
constexpr int noiseSeed = 0x51f15e;

ParameterListener::Callbacks onWaveshapeChange (const std::function<void (float)>& callback)
{
    ParameterListener::Callbacks callbacks;

    for (const auto* family : { &ids::shapeGain, &ids::shapeMorph })
        for (const auto& id : *family)
            callbacks.emplace (id, callback);

    return callbacks;
}

ActualParameters getModel (const Document& document)
{
    ParameterValues values (document, 0);
    values.frequency = modelNote;
    values.gain = values.globalGain = 0.0f;
    values.ratio = 1.0f;
    return ActualParameters::from (values, pixelsPerCycle);
}

juce::ColourGradient makeFade (float width, int trace)
{
    // The opacity falls with the square of the trace's number: 1, 1/4, 1/9, 1/16 and 1/25.
    const auto colour = juce::Colours::white.withAlpha (1.0f / static_cast<float> (juce::square (trace + 1)));
    auto gradient = juce::ColourGradient::horizontal (colour.withAlpha (0.0f), 0.0f, colour.withAlpha (0.0f), width);
    gradient.addColour (fadedEnds, colour);
    gradient.addColour (1.0 - fadedEnds, colour);
    return gradient;
}
} // namespace

WaveshapeVisualiser::WaveshapeVisualiser (Document& unitDocument)
    : document (unitDocument), parameterListener (unitDocument, onWaveshapeChange ([this] (float) { repaint(); }))
{
    // With the picture cached, redrawing neighbouring components doesn't run the oscillators
    // again.
    setBufferedToImage (true);
}

void WaveshapeVisualiser::paint (juce::Graphics& g)
{
    const auto model = getModel (document);

    for (int trace = 0; trace < numTraces; ++trace)
    {
        g.setGradientFill (makeFade (static_cast<float> (getWidth()), trace));
        g.strokePath (makeTrace (model, trace), { 1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
    }
}

juce::Path WaveshapeVisualiser::makeTrace (ActualParameters targets, int trace) const
{
    targets.frequency = (1.0f + shiftPerTrace * static_cast<float> (trace)) / pixelsPerCycle;

    // A fraction of a cycle scaled to 32 bits: the first trace starts at 0.04, the fifth at 0.2.
    // The fraction must stay below 1, since converting a float beyond the range of uint32_t is
    // undefined.
    const auto startPhase = static_cast<uint32_t> (static_cast<float> (trace + 1) * shiftPerTrace * 0x1p32f);
    Oscillator oscillator ({ (trace + 1) * noiseSeed, targets.frequency }, startPhase);
    oscillator.jumpTo (targets);

    juce::Path path;
    Block block {};

    for (int x = 0; x < getWidth(); ++x)
    {
        if (x % blockSize == 0)
        {
            block.fill (1.0f);
            oscillator.process (block, targets);
        }

        // Pixels count downwards, hence the minus: a sample of 1 lies at 0.35 of the height, -1 at
        // 0.65.
        const auto y =
            static_cast<float> (getHeight()) * (0.5f - heightPerUnit * block[static_cast<size_t> (x % blockSize)]);

        if (x == 0)
            path.startNewSubPath (0.0f, y);
        else
            path.lineTo (static_cast<float> (x), y);
    }

    return path;
}
} // namespace kiv::gen
