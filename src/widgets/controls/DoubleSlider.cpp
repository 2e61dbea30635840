/*
 * Binds a slider with two thumbs to a lower and an upper parameter. Parameter changes move the
 * thumbs silently through two attachments; thumb moves come back through the slider's listener and
 * are written to both parameters inside one gesture pair, opened when a drag starts and closed
 * when it ends.
 */
#include "widgets/controls/DoubleSlider.h"

namespace kiv
{
DoubleSliderBase::DoubleSliderBase() : juce::Slider (TwoValueVertical, NoTextBox)
{
    constexpr auto velocitySensitivity = 0.2;
    constexpr auto hoverTimeoutMilliseconds = 2000;

    // This tunes velocity mode without turning it on; holding Ctrl, Alt or Command during a drag
    // switches to it.
    setVelocityModeParameters (velocitySensitivity, 0, 0.0, true, juce::ModifierKeys::ctrlAltCommandModifiers);
    setPopupDisplayEnabled (true, true, nullptr, hoverTimeoutMilliseconds);
}

// Updates from the parameters are set without notification, so they do not return through
// sliderValueChanged(). Nudging is allowed: with thumbs at 2 and 5, a lower value of 7 pushes both
// to 7.
DoubleSliderParameterAttachment::DoubleSliderParameterAttachment (FloatParameter& lowerBound,
                                                                  FloatParameter& upperBound,
                                                                  DoubleSliderBase& attachedSlider,
                                                                  juce::UndoManager& undo)
    : slider (attachedSlider),
      lowerParameter (lowerBound),
      upperParameter (upperBound),
      undoManager (undo),
      lower (
          lowerBound, [this] (float value) { slider.setMinValue (value, juce::dontSendNotification, true); }, &undo),
      upper (upperBound, [this] (float value) { slider.setMaxValue (value, juce::dontSendNotification, true); }, &undo)
{
    const auto& range = lowerParameter.getNormalisableRange();
    // The track runs from the lower parameter's start to the upper parameter's end, in steps of
    // the lower one's interval.
    slider.setRange (range.start, upperParameter.getNormalisableRange().end, range.interval);
    slider.setTextValueSuffix (lowerParameter.getLabel());
    slider.addListener (this);

    lower.sendInitialUpdate();
    upper.sendInitialUpdate();
}

DoubleSliderParameterAttachment::~DoubleSliderParameterAttachment()
{
    slider.removeListener (this);
    // Closes the gestures if the slider goes away in the middle of a drag; otherwise it does
    // nothing.
    sliderDragEnded (&slider);
}

void DoubleSliderParameterAttachment::sliderValueChanged (juce::Slider*)
{
    // Read both first: each write comes back as an update of the slider.
    const auto range = juce::Range (slider.getMinValue(), slider.getMaxValue());
    lower.setValueAsPartOfGesture (static_cast<float> (range.getStart()));
    upper.setValueAsPartOfGesture (static_cast<float> (range.getEnd()));
}

void DoubleSliderParameterAttachment::sliderDragStarted (juce::Slider*)
{
    // The flag keeps beginnings and ends of gestures paired when a notification is repeated.
    if (std::exchange (dragging, true))
        return;

    lower.beginGesture();
    upper.beginGesture();

    constexpr auto upperThumb = 2;
    const auto& dragged = slider.getThumbBeingDragged() == upperThumb ? upperParameter : lowerParameter;
    // The name is set last, since beginGesture() starts a new transaction, which would clear it.
    undoManager.setCurrentTransactionName ("move " + dragged.getQualifiedName() + " slider");
}

void DoubleSliderParameterAttachment::sliderDragEnded (juce::Slider*)
{
    if (! std::exchange (dragging, false))
        return;

    lower.endGesture();
    upper.endGesture();
}

DoubleSlider::DoubleSlider (Document& document, const juce::Identifier& lowerId, const juce::Identifier& upperId)
    : attachment (document.getParameter (lowerId), document.getParameter (upperId), *this, document.getUndoManager())
{
}
} // namespace kiv
