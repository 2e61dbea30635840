#pragma once

#include "widgets/layout/Side.h"

#include <juce_graphics/juce_graphics.h>

namespace kiv
{
/** Where a field puts the satellite buttons. */
struct SatellitePlacement
{
    /** The first of some places around the thumb that lies inside the area and is free, or else the last of them.
        The preferred side comes first, then the opposite one, then ever finer angles between those already tried.
    */
    juce::Rectangle<float> findPlace (juce::Point<float> thumbCentre, juce::Rectangle<float> area,
                                      const std::vector<juce::Rectangle<float>>& occupied, int numTries) const;

    Side side = Side::right;

    /** In pixels: the edge of the button, and the way from the thumb's centre to the button's. */
    float size = 25.0f, distance = 39.0f;
};
} // namespace kiv
