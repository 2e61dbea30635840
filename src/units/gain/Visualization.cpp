/*
 * Draws one translucent slab for each set of modulated Gain, Muffle and Distance values. A
 * notification copies the current values and asks for a repaint, and painting then works from
 * those copies alone.
 */
#include "units/gain/Visualization.h"

#include "units/gain/Description.h"

namespace kiv::gain
{
namespace
{
constexpr int refreshRateHz = 60;
constexpr float narrowingAtFullDistance = 0.8f;
} // namespace

Visualization::Visualization (Document& document, const ChannelInfos& infos)
    : GraphicalListener (this, refreshRateHz),
      channelInfos (infos),
      gainParameter (document.getParameter<ModulatedParameter> (ids::gain)),
      muffleParameter (document.getParameter<ModulatedParameter> (ids::muffle)),
      distanceParameter (document.getParameter<ModulatedParameter> (ids::distance))
{
    setInterceptsMouseClicks (false, false);

    for (auto* parameter : { &gainParameter, &muffleParameter, &distanceParameter })
        listenTo (parameter->readersNotifier, true);
}

void Visualization::notifierChanged()
{
    gainValues = gainParameter.getActiveModulationValues();
    muffleValues = muffleParameter.getActiveModulationValues();
    distanceValues = distanceParameter.getActiveModulationValues();
    repaint();
}

void Visualization::paint (juce::Graphics& g)
{
    // The three lists are fetched separately, so only indices present in all of them are drawn.
    const auto numSlabs = std::min ({ gainValues.size(), muffleValues.size(), distanceValues.size() });

    for (std::size_t slab = 0; slab < numSlabs; ++slab)
        paintSlab (g, static_cast<int> (slab), gainValues[slab], muffleValues[slab], distanceValues[slab]);
}

void Visualization::paintSlab (juce::Graphics& g, int channel, float decibels, float muffle, float distance) const
{
    const auto area = getLocalBounds().toFloat();
    // Uses the parameter's skewed scale, so -21 dB lies about halfway down.
    const auto depth = 1.0f - gainParameter.convertTo0to1 (decibels);
    const auto width = area.getWidth() * (1.0f - narrowingAtFullDistance * distance);
    const auto top = depth * area.getHeight();
    const auto cornerSize = muffle * depth * width;

    // The lower corners lie below the edge.
    juce::Path slab;
    // In an area of 200 by 300, with a depth of 0.5, full Distance and half Muffle, the slab is 40
    // wide with its left edge at 80, its top at 150 and corners of 10. Its height of 160 pushes
    // the lower corners out of sight.
    slab.addRoundedRectangle ((area.getWidth() - width) * depth, top, width, area.getHeight() - top + cornerSize,
                              cornerSize);

    const auto colour = channelInfos.getChannelColour (channel);
    // The first channel starts at an alpha of 1/2, the second at 1/3, so overlapping slabs show
    // through. The gradient spans the whole area, so a lower slab begins fainter.
    g.setGradientFill (juce::ColourGradient::vertical (colour.withAlpha (1.0f / static_cast<float> (channel + 2)),
                                                       colour.withAlpha (0.0f), area));
    g.fillPath (slab);
}
} // namespace kiv::gain
