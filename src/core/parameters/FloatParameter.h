#pragma once

#include "core/parameters/MappableParameter.h"

#include <set>

namespace kiv
{
/** The class of every parameter: adds the texts, the remarkable values and the edits that controls make.
    Message thread.
*/
struct FloatParameter : MappableParameter
{
    using ValueToText = std::function<juce::String (float realValue)>;
    using TextToValue = std::function<float (const juce::String& text)>;

    /** Without text functions the value is shown with two decimals and read as a plain number. */
    FloatParameter (const juce::Identifier& id, const juce::String& name, const juce::String& description,
                    juce::NormalisableRange<float> range, float defaultRealValue, float smoothingSeconds,
                    ValueToText toText = {}, TextToValue fromText = {}, std::optional<float> referenceValue = {},
                    const std::vector<float>& specialValues = {});

    /** In real units. Unreadable text gives NaN. */
    virtual juce::String valueToText (float realValue) const;
    virtual float textToValue (const juce::String& text) const;

    /** The same for normalised values. Unreadable text gives the current value. */
    juce::String getText (float normalised, int maximumLength) const override;
    float getValueForText (const juce::String& text) const override;

    const juce::String& getDescription() const noexcept { return description; }

    /** The real value from which a slider draws its bar. */
    std::optional<float> getReferenceValue() const noexcept { return referenceValue; }

    /** The real values that controls snap to, the reference value among them. */
    const std::set<float>& getSpecialValues() const noexcept { return specialValues; }

    // Edits. Each joins the open undo transaction: begin and name one first.

    /** Sets the value inside a change gesture of its own. */
    void setRealValueAsGesture (float realValue);

    /** Removes the mappings and jumps to the real value, or to the default. */
    void reset (std::optional<float> realValue = {});

    /** Randomises by the patch's random amount over its morph time. */
    bool randomizeAsEdit();

    /** Glides towards the normalised target at the pace of the patch's morph time, until stopElastic. */
    void setElasticTarget (float target);

private:
    const juce::String description;
    const ValueToText toText;
    const TextToValue fromText;
    const std::optional<float> referenceValue;
    std::set<float> specialValues;
};
} // namespace kiv
