#include "units/gen/LevelVisualizer.h"

#include "core/dsp/Decibels.h"
#include "core/dsp/Notes.h"
#include "widgets/voices/Axes.h"

namespace kiv::gen
{
namespace
{
constexpr int refreshRateHz = 60;
constexpr float glowWidth = 4.0f, glowOpacity = 0.4f;
constexpr float quietestDecibels = -60.0f, loudestDecibels = 24.0f;

/** A change that the eye cannot see is not worth a repaint. */
float toQuarterPixel (float pixels) { return std::round (4.0f * pixels) / 4.0f; }
} // namespace

juce::Rectangle<int> LevelVisualizer::Glow::getBounds() const
{
    return juce::Rectangle (glowWidth, std::max (height, glowWidth)).withCentre (centre).getSmallestIntegerContainer();
}

LevelVisualizer::LevelVisualizer (size_t index, Processor& processor)
    : GraphicalListener (this, refreshRateHz, { &processor.generators[index].levelNotifier }),
      generator (processor.generators[index]),
      globalGain (processor.document.getParameter (ids::globalGain)),
      pitchRange (processor.document.getParameter (ids::frequency[index]).getNormalisableRange()),
      spreadRange (processor.document.getParameter (ids::spread[index]).getNormalisableRange()),
      gainRange (processor.document.getParameter (ids::gain[index]).getNormalisableRange()),
      activeListener (processor.document, { { ids::active[index], [this] (float on) { setVisible (on > 0.0f); } } })
{
    setInterceptsMouseClicks (false, false);

    const auto& readers = generator.readers;

    for (const auto* reader : { &readers.frequency, &readers.gain, &readers.globalGain, &readers.ratio, &readers.spread,
                                &readers.globalSpread })
        listenTo (reader->getParameter().readersNotifier, true);
}

void LevelVisualizer::setColour (juce::Colour newColour)
{
    if (std::exchange (colour, newColour) != newColour)
        repaintGlow();
}

void LevelVisualizer::setShowsGain (bool shouldShowGain)
{
    showsGain = shouldShowGain;
    updateGlow();
}

void LevelVisualizer::setPitchRange (const Range& range)
{
    pitchRange = range;
    updateGlow();
}

void LevelVisualizer::setSpreadRange (const Range& range)
{
    spreadRange = range;
    updateGlow();
}

void LevelVisualizer::paint (juce::Graphics& g)
{
    if (! glow || ! g.clipRegionIntersects (glow->getBounds()))
        return;

    const auto& [centre, height] = *glow;

    if (height > 0.0f)
    {
        g.setGradientFill (juce::ColourGradient (colour.withAlpha (glowOpacity), centre, colour.withAlpha (0.0f),
                                                 centre.translated (0.0f, height / 2.0f), true));
        g.fillRect (juce::Rectangle (glowWidth, height).withCentre (centre));
    }

    g.setColour (colour);
    g.fillEllipse (juce::Rectangle (glowWidth, glowWidth).withCentre (centre));
}

void LevelVisualizer::updateGlow()
{
    if (const auto measured = measureGlow(); measured != glow)
    {
        repaintGlow();
        glow = measured;
        repaintGlow();
    }
}

void LevelVisualizer::repaintGlow()
{
    if (glow)
        repaint (glow->getBounds());
}

std::optional<LevelVisualizer::Glow> LevelVisualizer::measureGlow() const
{
    const auto& readers = generator.readers;
    const auto note = readers.frequency.getLastValue() + ratioToSemitones (readers.ratio.getLastValue());
    const auto spread = std::clamp (readers.spread.getLastValue() + readers.globalSpread.getLastValue(), 0.0f, 1.0f);
    const auto gain = readers.gain.getLastValue() + readers.globalGain.getLastValue();

    // The axis's ends are computed another way, and a generator at one of them must not fall off by rounding.
    constexpr auto toleranceSemitones = 0.001f;

    if (! std::isfinite (note + spread + gain) || note < pitchRange.start - toleranceSemitones
        || note > pitchRange.end + toleranceSemitones)
        return {};

    const auto decibels = gainToDecibels (generator.level.get(), silenceAt19Bits) + gain;
    const auto x = axes::getPosition (pitchRange, note);
    const auto y = showsGain ? axes::getPosition (gainRange, decibels - globalGain.getRealValue())
                             : axes::getPosition (spreadRange, spread);
    const auto size = 1.0f - std::clamp (decibels, quietestDecibels, loudestDecibels) / quietestDecibels;
    const auto area = getLocalBounds().toFloat();

    return Glow { { toQuarterPixel (x * area.getWidth()), toQuarterPixel ((1.0f - y) * area.getHeight()) },
                  std::round (size * area.getHeight() / 2.0f) };
}
} // namespace kiv::gen
