/*
 * Works out where a slider's bar, track and indicator strip lie, and builds the outlines of thick
 * lines. The constructor goes inwards from the centre line of the area: the bar is that line cut
 * shorter, and the track is the bar cut shorter again. getPositionAt then maps a point back to a
 * position along the track.
 */
#include "widgets/controls/SliderGeometry.h"

namespace kiv
{
namespace
{
juce::Line<float> pullEndsIn (juce::Line<float> line, float distance)
{
    // juce::Line limits a cut to the length that is left, so a line that is too short shrinks to a
    // point and does not turn round.
    return line.withShortenedStart (distance).withShortenedEnd (distance);
}

juce::Rectangle<int> placeIndicator (juce::Line<float> bar, float thickness, bool isVertical)
{
    constexpr auto gap = 2.0f, largestDot = 5.0f;
    const auto dot = std::min (largestDot, thickness);
    const auto painted = juce::Rectangle (bar.getStart(), bar.getEnd()).expanded (thickness / 2.0f);

    return (isVertical ? painted.withX (painted.getRight() + gap).withWidth (dot)
                       : painted.withY (painted.getBottom() + gap).withHeight (dot))
        .toNearestInt();
}
} // namespace

SliderGeometry::SliderGeometry (const SliderSettings& settings, juce::Rectangle<float> area)
{
    const auto isVertical = settings.isVertical();
    const auto cross = isVertical ? area.getWidth() : area.getHeight();
    const auto centreLine = isVertical
                                ? juce::Line (area.getCentreX(), area.getBottom(), area.getCentreX(), area.getY())
                                : juce::Line (area.getX(), area.getCentreY(), area.getRight(), area.getCentreY());

    // Screen y grows downwards, so higher values on a vertical slider lie towards negative y.
    direction = isVertical ? juce::Point (0.0f, -1.0f) : juce::Point (1.0f, 0.0f);
    thickness = settings.trackThickness * cross;
    thumbLength = settings.showThumb ? 1.5f * thickness : 0.0f;
    dotSize = std::min (thickness, std::max (3.0f, thickness / 2.0f));

    // With a cross size of 40 and a trackThickness of 0.2, the thickness is 8 and the thumb 12
    // long. The bar then loses 15 + 3 = 18 at each end, and the track another 6.
    bar = pullEndsIn (centreLine, 0.375f * cross + 0.25f * thumbLength);
    track = pullEndsIn (bar, thumbLength / 2.0f);
    // Placed before the bar is pulled in below, so the strip's length does not depend on that cut.
    indicator = placeIndicator (bar, thickness, isVertical);

    // With no thumb to cover them, the caps end where the travel does.
    if (! settings.showThumb)
        bar = pullEndsIn (bar, thickness / 2.0f);
}

float SliderGeometry::getPositionAt (juce::Point<float> point) const
{
    const auto length = track.getLength();
    // A track without length would divide by zero, so it gives position 0.
    return length > 0.0f ? std::clamp (getTravel (point - track.getStart()) / length, 0.0f, 1.0f) : 0.0f;
}

juce::Path makeBand (juce::Line<float> line, float width, juce::PathStrokeType::EndCapStyle ends)
{
    juce::Path band;

    if (line.getLength() < 0.01f)
    {
        // A line this short has no usable direction to stroke along. Round ends leave a full
        // circle, other ends an empty path.
        if (ends == juce::PathStrokeType::rounded)
            band.addEllipse (juce::Rectangle (width, width).withCentre (line.getStart()));

        return band;
    }

    juce::Path spine;
    spine.startNewSubPath (line.getStart());
    spine.lineTo (line.getEnd());
    juce::PathStrokeType (width, juce::PathStrokeType::mitered, ends).createStrokedPath (band, spine);
    return band;
}
} // namespace kiv
