/*
 * Converts between normalised values, real values and text, and carries out the edits that
 * controls make. Text goes through the virtual valueToText and textToValue, so subclasses can
 * change it in one place. The edits rely on MappableParameter to remember the old value for undo,
 * either through setValue inside a gesture or by calling rememberForUndo before the value starts
 * to move.
 */
#include "core/parameters/FloatParameter.h"

#include "core/document/Document.h"
#include "core/text/Parsing.h"

namespace kiv
{
FloatParameter::FloatParameter (const juce::Identifier& id, const juce::String& parameterName,
                                const juce::String& descriptionText, juce::NormalisableRange<float> realRange,
                                float defaultReal, float smoothingTime, ValueToText valueToTextFunction,
                                TextToValue textToValueFunction, std::optional<float> reference,
                                const std::vector<float>& otherSpecialValues)
    : MappableParameter (id, parameterName, std::move (realRange), defaultReal, smoothingTime),
      description (descriptionText),
      toText (std::move (valueToTextFunction)),
      fromText (std::move (textToValueFunction)),
      referenceValue (reference),
      specialValues (otherSpecialValues.begin(), otherSpecialValues.end())
{
    // The set drops a duplicate, so the reference may also be listed among the special values.
    if (reference)
        specialValues.insert (*reference);
}

juce::String FloatParameter::valueToText (float realValue) const
{
    return toText ? toText (realValue) : juce::String (realValue, 2);
}

float FloatParameter::textToValue (const juce::String& text) const
{
    return fromText ? fromText (text) : parseNumber (text);
}

juce::String FloatParameter::getText (float normalised, int maximumLength) const
{
    const auto text = valueToText (toReal (normalised));
    return maximumLength > 0 ? text.substring (0, maximumLength) : text;
}

float FloatParameter::getValueForText (const juce::String& text) const
{
    const auto real = textToValue (text);
    // NaN marks unreadable text; falling back to the current value makes a typing error change
    // nothing.
    return std::isfinite (real) ? convertTo0to1 (real) : getValue();
}

void FloatParameter::setRealValueAsGesture (float realValue)
{
    if (! std::isfinite (realValue))
        return;

    // The gesture is what lets setValue recognise an edit when the parameter is exposed to a host.
    beginChangeGesture();
    setValueNotifyingHost (convertTo0to1 (realValue));
    endChangeGesture();
}

void FloatParameter::reset (std::optional<float> realValue)
{
    // The mappings go first, and the jump comes last, once the new value is in place.
    getNode().removeAutomation (false);
    getNode().removeMidiMapping (false);
    setRealValueAsGesture (realValue.value_or (getDefaultRealValue()));
    requestJump (getValue());
}

bool FloatParameter::randomizeAsEdit()
{
    const auto& globals = getDocument().getGlobals();
    rememberForUndo();

    // Retries until randomize reports success, so this blocks the caller meanwhile and can only
    // return true.
    while (! randomize (globals.randomAmount, globals.morphTime))
        std::this_thread::yield();

    return true;
}

void FloatParameter::setElasticTarget (float target)
{
    rememberForUndo();
    // The rate is the reciprocal of the morph's length in control steps plus one: 2 seconds at 100
    // steps a second give 1 / 201. The added one makes a morph time of 0 give a rate of 1 instead
    // of dividing by zero.
    startElastic (target, 1.0f / (getDocument().getGlobals().morphTime * getControlRate() + 1.0f));
}
} // namespace kiv
