/*
 * Draws the trigger threshold as a dotted line and turns vertical drags into changes of that
 * parameter. The line's height depends on the threshold and on the scope's magnification, so a
 * change of either repaints it. Painting and hit testing share getLineY(), and dragging uses the
 * inverse of its scale, which keeps the line under the mouse.
 */
#include "units/viz/ThresholdCursor.h"

#include "core/text/Formatting.h"
#include "units/viz/Description.h"
#include "units/viz/DottedLine.h"

namespace kiv::viz
{
namespace
{
constexpr float grabDistance = 2.0f;
constexpr int longestName = 100;
} // namespace

ThresholdCursor::ThresholdCursor (Document& document)
    : undoManager (document.getUndoManager()),
      threshold (document.getParameter (ids::triggerThreshold)),
      magnification (document.getParameter (ids::scopeVRange)),
      parameterListener (document, makeCallbacks ({ ids::triggerThreshold, ids::scopeVRange }, [this] { repaint(); }))
{
    setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
}

float ThresholdCursor::getLineY() const
{
    return 0.5f * static_cast<float> (getHeight()) * (1.0f - threshold.getRealValue() * magnification.getRealValue());
}

void ThresholdCursor::paint (juce::Graphics& g)
{
    drawDottedLine (g, { 0.0f, getLineY(), static_cast<float> (getWidth()), getLineY() });
}

bool ThresholdCursor::hitTest (int, int y) { return std::abs (static_cast<float> (y) - getLineY()) < grabDistance; }

void ThresholdCursor::mouseDown (const juce::MouseEvent&)
{
    // Drags are measured from this value, so rounding does not add up from one event to the next.
    thresholdAtPress = threshold.getRealValue();
    undoManager.beginNewTransaction ("move " + threshold.getQualifiedName());
}

void ThresholdCursor::mouseDrag (const juce::MouseEvent& event)
{
    // At height 200 and magnification 2 a pixel is worth 0.005. The lower bound of 1 avoids a
    // division by a height of zero.
    const auto changePerPixel = 2.0f / magnification.getRealValue() / static_cast<float> (std::max (getHeight(), 1));
    setThreshold (thresholdAtPress - static_cast<float> (event.getDistanceFromDragStartY()) * changePerPixel);
}

void ThresholdCursor::mouseDoubleClick (const juce::MouseEvent&)
{
    undoManager.beginNewTransaction ("reset " + threshold.getQualifiedName());
    // Zero puts the line at half height whatever the magnification.
    setThreshold (0.0f);
}

void ThresholdCursor::setThreshold (float value)
{
    if (const auto normalised = threshold.convertTo0to1 (value);
        ! juce::exactlyEqual (normalised, threshold.getValue()))
        threshold.setValueNotifyingHost (normalised);
}

juce::String ThresholdCursor::getTooltip()
{
    return "*" + threshold.getName (longestName) + "*    " + threshold.getDescription()
           + "    (value: " + formatWithFewestDecimals (threshold.getRealValue(), 2, 0.0f) + ")";
}
} // namespace kiv::viz
