/*
 * Handles the mouse for the region's bar and its two edge handles. Pressing opens a gesture and
 * stores an anchor, the values and pointer at that moment; each drag works out the new region from
 * the anchor instead of adding up small steps, and release closes the gesture. The bar works on
 * position and duration as fractions of the source, the handles on edges in samples.
 */
#include "core/text/Utf8.h"
#include "units/play/SampleOverviewContent.h"

namespace kiv::play
{
namespace
{
juce::String withPrecisionHint (const juce::String& tooltip) { return tooltip + utf8 ("  |[⇧ precision]|"); }

/** Measured in something that stays put while the dragged component moves. */
juce::Point<float> getPointer (const juce::MouseEvent& event, juce::Component& content)
{
    return event.getEventRelativeTo (&content).position;
}
} // namespace

RegionSelector::Beam::Beam (SampleOverviewContent& owner) : content (owner)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setTooltip (withPrecisionHint ("Move or resize region"));
}

juce::Array<ModulatedParameter*> RegionSelector::Beam::getModulatedParameters()
{
    return { &content.positionParameter, &content.durationParameter };
}

void RegionSelector::Beam::anchorAt (const juce::MouseEvent& event)
{
    anchor = { content.positionParameter.getRealValue(), content.durationParameter.getRealValue(),
               getPointer (event, content), event.mods.isShiftDown() };
}

void RegionSelector::Beam::mouseDown (const juce::MouseEvent& event)
{
    // Opened before the drag changes a parameter, so that the changes fall within its undo step.
    gesture.emplace (content.processor.document, "drag play region");
    anchorAt (event);
}

void RegionSelector::Beam::mouseDrag (const juce::MouseEvent& event)
{
    // An empty source has no fractions to compute, and the division below would fail.
    if (content.numSamples == 0)
        return;

    event.source.enableUnboundedMouseMovement (true);

    // Pressing or releasing shift starts afresh from the present values, so that another scale
    // applies to further movement and the region does not jump.
    if (event.mods.isShiftDown() != anchor.precise)
        anchorAt (event);

    const auto pointer = getPointer (event, content);
    // In fractions of the source: 50 pixels at 100 samples each are 0.5 of 10,000 samples.
    const auto moved =
        (pointer - anchor.pointer).toDouble() * content.getDragSamplesPerPixel (event) / content.numSamples;
    // Upward movement is negative in y, so it lengthens the region.
    const auto duration = std::clamp (anchor.duration - moved.y, 0.0, 1.0);
    auto position = anchor.position + moved.x;

    // The position has to fit the present duration as well as the new one. With 0.4 now and 0.2
    // next, 0.85 is cut to 0.8 by the first, although the second would allow up to 0.9.
    for (const auto length : { static_cast<double> (content.durationParameter.getRealValue()), duration })
    {
        // What the pointer travels beyond an end is forgotten, so that the way back begins at once.
        if (position < length / 2.0 || position > 1.0 - length / 2.0)
        {
            anchor.position = position = std::clamp (position, length / 2.0, 1.0 - length / 2.0);
            // The vertical anchor stays, so hitting an end sideways does not disturb the resizing.
            anchor.pointer.x = pointer.x;
        }
    }

    content.setRegionParameters (position, duration);
}

void RegionSelector::Beam::mouseDoubleClick (const juce::MouseEvent&)
{
    content.setRegion ({ 0.0, static_cast<double> (content.numSamples) });
}

RegionSelector::TrimHandle::TrimHandle (SampleOverviewContent& owner, Edge movedEdge)
    : content (owner), edge (movedEdge)
{
    setMouseCursor (juce::MouseCursor::LeftRightResizeCursor);
    setTooltip (withPrecisionHint (edge == Edge::begin ? "Begin of region" : "End of region"));
}

void RegionSelector::TrimHandle::anchorAt (const juce::MouseEvent& event)
{
    const auto region = content.getRegion();
    anchor = { edge == Edge::begin ? region.getStart() : region.getEnd(), getPointer (event, content).x,
               event.mods.isShiftDown() };
}

void RegionSelector::TrimHandle::moveEdge (double samples)
{
    const auto region = content.getRegion();
    // The range keeps its ends in order by moving the other one: with 100 to 200, a begin at 250
    // gives 250 to 250, and an end at 50 gives 50 to 50.
    content.setRegion (edge == Edge::begin ? region.withStart (samples) : region.withEnd (samples));
}

void RegionSelector::TrimHandle::mouseDown (const juce::MouseEvent& event)
{
    // The flag is set before the gesture opens and cleared after it closes, so it covers the whole
    // of it.
    content.setRegionDragging (true);
    gesture.emplace (content.processor.document, "change play region");
    anchorAt (event);
}

void RegionSelector::TrimHandle::mouseDrag (const juce::MouseEvent& event)
{
    event.source.enableUnboundedMouseMovement (true);

    if (event.mods.isShiftDown() != anchor.precise)
        anchorAt (event);

    const auto moved = (getPointer (event, content).x - anchor.pointerX) * content.getDragSamplesPerPixel (event);
    // The anchor stays put at the limits, unlike the bar's: after 30 pixels too many, the pointer
    // must come back 30 before the edge moves. With 1000 samples the edge stays within 0 to 999,
    // and without any it stays at 0.
    moveEdge (std::clamp (anchor.samples + moved, 0.0, std::max (content.numSamples - 1.0, 0.0)));
}

void RegionSelector::TrimHandle::mouseUp (const juce::MouseEvent&)
{
    gesture.reset();
    content.setRegionDragging (false);
}

void RegionSelector::TrimHandle::mouseDoubleClick (const juce::MouseEvent&)
{
    // The other edge stays: in a source of 1000, a region from 200 to 300 becomes 0 to 300 or 200
    // to 1000.
    moveEdge (edge == Edge::begin ? 0.0 : content.numSamples);
}
} // namespace kiv::play
