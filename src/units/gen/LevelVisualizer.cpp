/*
 * Turns the last readings and the level of one generator into a dot with a vertical glow, and
 * repaints as little as it can. update() lets measureGlow() work out place and height, stores the
 * result, and asks for a repaint when it differs from the one before. paint() and getGlowBounds()
 * both work from that stored glow, so the area asked for and the pixels drawn agree.
 */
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

LevelVisualizer::LevelVisualizer (size_t index, Processor& processor, RepaintMerger& sharedRepaints)
    : ReadingsDisplay (processor.document, refreshRateHz),
      repaints (sharedRepaints),
      generator (processor.generators[index]),
      globalGain (document.getParameter (ids::globalGain)),
      pitchRange (document.getParameter (ids::frequency[index]).getNormalisableRange()),
      spreadRange (document.getParameter (ids::spread[index]).getNormalisableRange()),
      gainRange (document.getParameter (ids::gain[index]).getNormalisableRange()),
      activeListener (document, { { ids::active[index], [this] (float on) { setVisible (on > 0.0f); } } })
{
    listenTo (processor.generators[index].levelNotifier, true);
    // These are the six readings that measureGlow() combines.
    listenToReaders ({ ids::frequency[index], ids::gain[index], ids::spread[index], ids::ratio, ids::globalGain,
                       ids::globalSpread });
}

void LevelVisualizer::setColour (juce::Colour newColour)
{
    if (std::exchange (colour, newColour) != newColour)
        repaint (getGlowBounds());
}

void LevelVisualizer::setShowsGain (bool shouldShowGain)
{
    showsGain = shouldShowGain;
    notifierChanged();
}

void LevelVisualizer::setPitchRange (const Range& range)
{
    pitchRange = range;
    notifierChanged();
}

void LevelVisualizer::setSpreadRange (const Range& range)
{
    spreadRange = range;
    notifierChanged();
}

void LevelVisualizer::paint (juce::Graphics& g)
{
    // Comes before the early return, so that the merger also hears of a paint that draws nothing.
    repaints.painted();

    if (! glow || ! g.clipRegionIntersects (getGlowBounds()))
        return;

    const auto& [centre, height] = *glow;

    // At -60 dB or below the height is 0 and the gradient would have no radius, so the dot stands
    // alone.
    if (height > 0.0f)
    {
        g.setGradientFill (juce::ColourGradient (colour.withAlpha (glowOpacity), centre, colour.withAlpha (0.0f),
                                                 centre.translated (0.0f, height / 2.0f), true));
        g.fillRect (juce::Rectangle (glowWidth, height).withCentre (centre));
    }

    g.setColour (colour);
    g.fillEllipse (getDotBounds (centre));
}

void LevelVisualizer::update()
{
    // Taken before the glow is replaced, since the old place has to be repainted as well as the
    // new one.
    const auto previousBounds = getGlowBounds();
    const auto measured = measureGlow();

    if (std::exchange (glow, measured) != measured)
        repaints.repaint (*this, previousBounds.getUnion (getGlowBounds()));
}

juce::Rectangle<int> LevelVisualizer::getGlowBounds() const
{
    if (! glow)
        return {};

    return getDotBounds (glow->centre)
        .getUnion (juce::Rectangle (glowWidth, glow->height).withCentre (glow->centre))
        .getSmallestIntegerContainer();
}

std::optional<LevelVisualizer::Glow> LevelVisualizer::measureGlow() const
{
    const auto& readers = generator.readers;
    const auto note = readers.frequency.getLastValue() + ratioToSemitones (readers.ratio.getLastValue());
    const auto spread = std::clamp (readers.spread.getLastValue() + readers.globalSpread.getLastValue(), 0.0f, 1.0f);
    const auto gain = readers.gain.getLastValue() + readers.globalGain.getLastValue();

    // The axis's ends are computed another way, and a generator at one of them must not fall off by rounding.
    constexpr auto toleranceSemitones = 0.001f;

    // A NaN in any of the three makes the sum NaN, so one test covers them; std::clamp lets a NaN
    // through.
    if (! std::isfinite (note + spread + gain) || note < pitchRange.start - toleranceSemitones
        || note > pitchRange.end + toleranceSemitones)
        return {};

    const auto decibels = gainToDecibels (generator.level.get(), silenceAt19Bits) + gain;
    const auto x = axes::getPosition (pitchRange, note);
    // The gain axis leaves out the global gain's setting but keeps its modulation. With a gain of
    // -6, a global setting of -10 read as -8, and a level of 0 dB, the loudness is -14 dB and the
    // dot sits at -4.
    const auto y = showsGain ? axes::getPosition (gainRange, decibels - globalGain.getRealValue())
                             : axes::getPosition (spreadRange, spread);
    // Gives 0 at -60 dB, 1 at 0 dB and 1.4 at 24 dB, so in a field 200 pixels high the glow is 0,
    // 100 or 140 pixels tall.
    const auto size = 1.0f - std::clamp (decibels, quietestDecibels, loudestDecibels) / quietestDecibels;
    const auto area = getLocalBounds().toFloat();

    // Pixels count downwards, hence 1 - y. The rounding makes tiny changes compare equal in
    // update().
    return Glow { { toQuarterPixel (x * area.getWidth()), toQuarterPixel ((1.0f - y) * area.getHeight()) },
                  std::round (size * area.getHeight() / 2.0f) };
}
} // namespace kiv::gen
