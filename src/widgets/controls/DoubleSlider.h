#pragma once

#include "core/document/Document.h"

namespace kiv
{
/** A vertical track with two thumbs. */
struct DoubleSliderBase : juce::Slider
{
    DoubleSliderBase();
};

/** Binds the two thumbs to two parameters; a drag is one undo step. Message thread only. */
struct DoubleSliderParameterAttachment : private juce::Slider::Listener
{
    DoubleSliderParameterAttachment (FloatParameter& lowerBound, FloatParameter& upperBound,
                                     DoubleSliderBase& attachedSlider, juce::UndoManager&);
    ~DoubleSliderParameterAttachment() override;

private:
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

    DoubleSliderBase& slider;
    FloatParameter& lowerParameter;
    FloatParameter& upperParameter;
    juce::UndoManager& undoManager;
    juce::ParameterAttachment lower, upper;
    bool dragging = false;
};

/** A slider for a range, whose ends are two parameters of a document. Message thread only. */
struct DoubleSlider : DoubleSliderBase
{
    DoubleSlider (Document& document, const juce::Identifier& lowerId, const juce::Identifier& upperId);

private:
    DoubleSliderParameterAttachment attachment;
};
} // namespace kiv
