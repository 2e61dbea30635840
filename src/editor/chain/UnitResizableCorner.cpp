/*
 * Turns a drag or double click on the frame's corner into a stored aspect ratio: the press notes
 * the width, the release compares it, and both gestures end in storeRatio().
 */
#include "editor/chain/UnitResizableCorner.h"

namespace kiv::common
{
UnitEditorWrapper::ResizableCornerComponent::ResizableCornerComponent (UnitEditorWrapper& owner)
    : juce::ResizableCornerComponent (&owner, owner.getConstrainer()), frame (owner)
{
}

void UnitEditorWrapper::ResizableCornerComponent::mouseDown (const juce::MouseEvent& event)
{
    juce::ResizableCornerComponent::mouseDown (event);
    // The held width also marks the drag as running, for isDragging() asks only whether there is
    // one.
    widthAtPress = frame.getWidth();
}

void UnitEditorWrapper::ResizableCornerComponent::mouseUp (const juce::MouseEvent& event)
{
    juce::ResizableCornerComponent::mouseUp (event);

    // A mere click would leave an undo step that only rounds the ratio.
    if (std::exchange (widthAtPress, std::nullopt) != frame.getWidth())
        storeRatio ("set", frame.getBounds().toFloat().getAspectRatio());
}

void UnitEditorWrapper::ResizableCornerComponent::mouseDoubleClick (const juce::MouseEvent&)
{
    storeRatio ("reset", frame.unit.getDescription().defaultAspectRatio);
}

void UnitEditorWrapper::ResizableCornerComponent::storeRatio (const juce::String& action, float ratio)
{
    frame.unit.getDocument().getUndoManager().beginNewTransaction (action + " aspect ratio of " + frame.unit.getName());
    // Assigned after the transaction has begun, so that it falls into that step; a frame of 300 by
    // 200 stores 1.5.
    frame.aspectRatio = static_cast<double> (ratio);
}
} // namespace kiv::common
