#pragma once

#include "core/document/ParameterListener.h"

namespace kiv::viz
{
/** The line of the rising-edge trigger, to be dragged up and down. It lies over the whole oscilloscope and takes the
    mouse only near the line. Message thread only.
*/
struct ThresholdCursor final : juce::Component, juce::TooltipClient
{
    explicit ThresholdCursor (Document&);

    void paint (juce::Graphics&) override;
    bool hitTest (int x, int y) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    juce::String getTooltip() override;

private:
    float getLineY() const;
    void setThreshold (float value);

    juce::UndoManager& undoManager;
    FloatParameter& threshold;
    const FloatParameter& magnification;
    float thresholdAtPress = 0.0f;
    AsyncParameterListener parameterListener;
};
} // namespace kiv::viz
