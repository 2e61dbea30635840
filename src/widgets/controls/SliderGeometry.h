#pragma once

#include "widgets/controls/SliderSettings.h"

#include <juce_graphics/juce_graphics.h>

namespace kiv
{
/** Where a slider's parts lie, in its own coordinates. Both lines run from the lowest value to the highest. */
struct SliderGeometry
{
    SliderGeometry() = default;
    SliderGeometry (const SliderSettings&, juce::Rectangle<float> area);

    juce::Point<float> getTrackPoint (float position) const { return track.getPointAlongLineProportionally (position); }
    juce::Point<float> getBarPoint (float position) const { return bar.getPointAlongLineProportionally (position); }

    /** How many pixels of a movement go towards higher values. */
    float getTravel (juce::Point<float> movement) const { return movement.getDotProduct (direction); }

    /** The position, 0 to 1, that is nearest to a point. */
    float getPositionAt (juce::Point<float>) const;

    /** The painted bar, without its round caps. */
    juce::Line<float> bar;

    /** What the thumb's centre travels along. */
    juce::Line<float> track;

    /** A step of one pixel towards higher values. */
    juce::Point<float> direction;

    float thickness = 0.0f, thumbLength = 0.0f, dotSize = 0.0f;

    /** The strip beside the bar for the dots of the modulation sources. */
    juce::Rectangle<int> indicator;
};

/** The outline of a thick line, with round or square-cut ends. */
juce::Path makeBand (juce::Line<float>, float width,
                     juce::PathStrokeType::EndCapStyle ends = juce::PathStrokeType::rounded);
} // namespace kiv
