/*
 * Gathers the sources that are linked to a set of parameters and draws them as rings in their own
 * colours. The constructor keeps just the parameters that can be modulated and listens to them
 * until destruction, so they must outlive the indicator. The sources are collected anew at each
 * paint, which is why a change of the links needs no more than a repaint.
 */
#include "widgets/cursors/MultiControlModulationsIndicator.h"

#include "widgets/layout/Side.h"

namespace kiv
{
MultiControlModulationsIndicator::MultiControlModulationsIndicator (const juce::Array<FloatParameter*>& shown,
                                                                    Orientation direction)
    : orientation (direction)
{
    setInterceptsMouseClicks (false, false);

    for (auto* parameter : shown)
        if (auto* modulated = dynamic_cast<ModulatedParameter*> (parameter))
            parameters.add (modulated);

    for (auto* parameter : parameters)
        parameter->addModulationListener (this);
}

MultiControlModulationsIndicator::~MultiControlModulationsIndicator()
{
    for (auto* parameter : parameters)
        parameter->removeModulationListener (this);
}

juce::Array<ModulationSource*> MultiControlModulationsIndicator::getSources() const
{
    juce::Array<ModulationSource*> sources;

    for (const auto* parameter : parameters)
        for (auto* link : parameter->getLinks())
            sources.addIfNotAlreadyThere (&link->source);

    // The links come grouped by parameter, so the order across several parameters has to be made
    // here.
    std::sort (sources.begin(), sources.end(), [] (auto* a, auto* b) { return a->getIndex() < b->getIndex(); });
    return sources;
}

void MultiControlModulationsIndicator::paint (juce::Graphics& g)
{
    constexpr auto gap = 2;
    const auto isRow = orientation == Orientation::horizontal;
    const auto side = isRow ? Side::left : Side::bottom;
    auto area = getLocalBounds();

    for (const auto* source : getSources())
    {
        g.setColour (source->getColour());
        // The half pixel keeps the whole one-pixel line inside the ring's square.
        g.drawEllipse (removeFromSide (area, side, isRow ? getHeight() : getWidth()).toFloat().reduced (0.5f), 1.0f);
        removeFromSide (area, side, gap);
    }
}
} // namespace kiv
