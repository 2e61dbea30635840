/*
 * Carries a slider's edits into a FloatParameter or a juce::Value, with a new undo transaction
 * begun for each gesture or complete edit. The base class gives its wheelGesture three callbacks
 * that lead to the derived class's own gesture methods, so wheel steps take the same path as a
 * drag. Both variants finish a pending wheel gesture before they begin another edit. The
 * juce::Value variant also reports values back to the slider through its callback.
 */
#include "widgets/controls/SliderAttachments.h"

#include "core/document/Document.h"
#include "core/text/Parsing.h"

namespace kiv
{
// The lambdas call virtual methods, two of them pure, so none may run before the derived object is
// built.
Slider::Attachment::Attachment()
    : wheelGesture ([this] { beginGesture(); }, [this] { endGesture(); },
                    [this] (float newValue) { setValueAsPartOfGesture (newValue); })
{
}

void Slider::FloatParameterAttachment::beginUndoStep()
{
    wheelGesture.finish();
    parameter.getDocument().getUndoManager().beginNewTransaction ("move " + parameter.getQualifiedName() + " slider");
}

void Slider::FloatParameterAttachment::beginGesture()
{
    beginUndoStep();
    parameter.beginChangeGesture();
}

void Slider::FloatParameterAttachment::setValueAsPartOfGesture (float newValue)
{
    // Compared as normalised positions, so a drag step that changes nothing does not notify the
    // host.
    if (const auto position = parameter.convertTo0to1 (newValue);
        ! juce::approximatelyEqual (position, parameter.getValue()))
        parameter.setValueNotifyingHost (position);
}

void Slider::FloatParameterAttachment::endGesture()
{
    parameter.endChangeGesture();
    parameter.stopElastic();
}

void Slider::FloatParameterAttachment::setValueAsCompleteGesture (float newValue)
{
    // Begun even when this parameter stays, since linked ones may move. An empty step leaves no trace.
    beginUndoStep();

    const auto position = parameter.convertTo0to1 (newValue);

    if (! juce::approximatelyEqual (position, parameter.getValue()))
        parameter.setRealValueAsGesture (newValue);

    // Requested even when the position stayed the same and no gesture was made above.
    parameter.requestJump (position);
}

bool Slider::FloatParameterAttachment::randomize()
{
    wheelGesture.finish();
    return parameter.randomizeAsEdit();
}

Slider::FloatValueAttachment::FloatValueAttachment (const juce::Value& boundValue, juce::UndoManager& history,
                                                    std::function<void (float)> valueCallback)
    : value (boundValue), undoManager (history), callback (std::move (valueCallback))
{
    value.addListener (this);
    // Adding a listener reports nothing by itself, so the first value is delivered by hand. The
    // callback must therefore be usable during construction.
    valueChanged (value);
}

void Slider::FloatValueAttachment::beginGesture()
{
    wheelGesture.finish();
    undoManager.beginNewTransaction ("move slider");
}

void Slider::FloatValueAttachment::setValueAsPartOfGesture (float newValue)
{
    value = static_cast<double> (newValue);

    // The value's own message comes later, and the next step may come sooner.
    valueChanged (value);
}

void Slider::FloatValueAttachment::setValueAsCompleteGesture (float newValue)
{
    beginGesture();
    setValueAsPartOfGesture (newValue);
}

void Slider::FloatValueAttachment::valueChanged (juce::Value&)
{
    // When readNumber finds no number, the callback gets 0.
    callback (static_cast<float> (readNumber (value.getValue()).value_or (0.0)));
}
} // namespace kiv
