/*
 * Class templates that wrap a parameter class and hand its constructor a range, a default and, for
 * most quantities, a pair of functions, one turning the real value into text and one reading it
 * back. The base is a template argument, so one trait can serve plain and modulated parameters
 * alike. Both functions of a pair have to speak the unit of the range. The on/off and choice
 * traits also override virtual methods and pass zero as the smoothing time.
 */
#pragma once

#include "core/modulation/ModulatedParameter.h"
#include "core/parameters/ValueTexts.h"
#include "core/text/Parsing.h"

// Each trait gives a FloatParameter or a ModulatedFloatParameter the range and the texts of one kind of quantity.

namespace kiv
{
// The value is a proportion and only the texts count in percent: 0.5 is shown as 50%, and a typed
// 50 is divided by 100.
template <typename Base>
struct PercentTrait : Base
{
    // A range interval of 0 means no steps. With a skew below 1 the lower values take up more of
    // the control's travel, above 1 the upper ones.
    PercentTrait (const juce::Identifier& id, const juce::String& name, const juce::String& description,
                  float defaultValue, float smoothingSeconds, float skew = 1.0f,
                  juce::Range<float> range = { 0.0f, 1.0f }, std::optional<float> referenceValue = {},
                  const std::vector<float>& specialValues = {})
        : Base (id, name, description, { range.getStart(), range.getEnd(), 0.0f, skew }, defaultValue, smoothingSeconds,
                texts::fromPercent, texts::toPercent, referenceValue, specialValues)
    {
    }
};

// Runs from -1 to 1 with 0 as the reference value. The skew of 1 keeps 0 at the normalised centre,
// so normalised 0.25 is -0.5, or minus 50 percent.
template <typename Base>
struct BipolarPercentTrait : PercentTrait<Base>
{
    BipolarPercentTrait (const juce::Identifier& id, const juce::String& name, const juce::String& description,
                         float defaultValue, float smoothingSeconds, const std::vector<float>& specialValues = {})
        : PercentTrait<Base> (id, name, description, defaultValue, smoothingSeconds, 1.0f, { -1.0f, 1.0f }, 0.0f,
                              specialValues)
    {
    }
};

/** In decibels. */
template <typename Base>
struct GainTrait : Base
{
    GainTrait (const juce::Identifier& id, const juce::String& name, const juce::String& description,
               juce::NormalisableRange<float> range, float defaultValue, float smoothingSeconds,
               std::optional<float> referenceValue = {})
        : Base (id, name, description, std::move (range), defaultValue, smoothingSeconds, texts::fromGain,
                parseDecibels, referenceValue)
    {
    }
};

/** In seconds. */
template <typename Base>
struct TimeTrait : Base
{
    // Range and default hold the quantity itself, so 0.25 is 250 ms; smoothingSeconds is about how
    // slowly the sound follows a change.
    TimeTrait (const juce::Identifier& id, const juce::String& name, const juce::String& description,
               juce::NormalisableRange<float> range, float defaultValue, float smoothingSeconds)
        : Base (id, name, description, std::move (range), defaultValue, smoothingSeconds, texts::fromTime, parseTime)
    {
    }
};

/** In MIDI note numbers. */
template <typename Base>
struct PitchTrait : Base
{
    // The text leads with the frequency and puts the note name in brackets; typed text may be
    // either.
    PitchTrait (const juce::Identifier& id, const juce::String& name, const juce::String& description,
                juce::NormalisableRange<float> range, float defaultValue, float smoothingSeconds)
        : Base (id, name, description, std::move (range), defaultValue, smoothingSeconds, texts::fromPitch,
                texts::toPitch)
    {
    }
};

/** In hertz. */
template <typename Base>
struct FrequencyTrait : Base
{
    // Takes the same two kinds of typed text as PitchTrait, but the value is in hertz. The range
    // has to stay above zero, because low values are also shown as a period, 1 / hertz.
    FrequencyTrait (const juce::Identifier& id, const juce::String& name, const juce::String& description,
                    juce::NormalisableRange<float> range, float defaultValue, float smoothingSeconds)
        : Base (id, name, description, std::move (range), defaultValue, smoothingSeconds, texts::fromFrequency,
                texts::toFrequency)
    {
    }
};

template <typename Base>
struct SemitonesTrait : Base
{
    // With defaultIsReference the default doubles as the reference value; otherwise there is none.
    SemitonesTrait (const juce::Identifier& id, const juce::String& name, const juce::String& description,
                    juce::NormalisableRange<float> range, float defaultValue, float smoothingSeconds,
                    bool defaultIsReference)
        : Base (id, name, description, std::move (range), defaultValue, smoothingSeconds, texts::fromSemitones,
                parseNumber, defaultIsReference ? std::optional (defaultValue) : std::nullopt)
    {
    }
};

template <typename Base>
struct RatioTrait : Base
{
    RatioTrait (const juce::Identifier& id, const juce::String& name, const juce::String& description,
                juce::NormalisableRange<float> range, float defaultValue, float smoothingSeconds,
                std::optional<float> referenceValue = {}, const std::vector<float>& specialValues = {})
        : Base (id, name, description, std::move (range), defaultValue, smoothingSeconds, texts::fromRatio, parseNumber,
                referenceValue, specialValues)
    {
    }
};

template <typename Base>
struct BoolTrait : Base
{
    // The interval of 1 snaps the value to 0 or 1. The skew moves the switching point: with 1,
    // normalised 0.6 is on; with 0.5 it becomes 0.6 squared, 0.36, which snaps to off.
    BoolTrait (const juce::Identifier& id, const juce::String& name, const juce::String& description, bool defaultState,
               float skew = 1.0f)
        : Base (id, name, description, { 0.0f, 1.0f, 1.0f, skew }, defaultState ? 1.0f : 0.0f, 0.0f, texts::fromBool,
                texts::toBool)
    {
    }

    bool isDiscrete() const override { return true; }
    bool isBoolean() const override { return true; }
};

/** The real value is the index of the choice. */
template <typename Base>
struct ChoiceTrait : Base
{
    // Four choices give the range 0 to 3 in steps of 1, so index 1 sits at normalised 1/3. At
    // least two are needed for the range to have any width.
    ChoiceTrait (const juce::Identifier& id, const juce::String& name, const juce::String& description,
                 const juce::StringArray& choiceTexts, int defaultIndex)
        : Base (id, name, description, { 0.0f, static_cast<float> (choiceTexts.size() - 1), 1.0f },
                static_cast<float> (defaultIndex), 0.0f),
          choices (choiceTexts)
    {
    }

    /** Any thread. */
    int getIndex() const noexcept { return juce::roundToInt (this->getRealValue()); }

    // Rounds, so that a value slightly off its index still finds its text; an index outside the
    // list gives an empty string.
    juce::String valueToText (float index) const override { return choices[juce::roundToInt (index)]; }
    float textToValue (const juce::String& text) const override { return texts::toChoice (choices, text); }
    bool isDiscrete() const override { return true; }

    const juce::StringArray choices;
};

using BoolParameter = BoolTrait<FloatParameter>;
using ChoiceParameter = ChoiceTrait<FloatParameter>;
using ModulatedBoolParameter = BoolTrait<ModulatedParameter>;

std::unique_ptr<PercentTrait<ModulatedFloatParameter>> makeMixParameter (const juce::Identifier& id, float defaultValue,
                                                                         float smoothingSeconds);

// Range, default and reference are in decibels, so a default of 0 leaves the level unchanged.
std::unique_ptr<GainTrait<ModulatedFloatParameter>>
makeGainParameter (const juce::Identifier& id, const juce::String& description, juce::NormalisableRange<float> range,
                   float defaultValue, float smoothingSeconds, std::optional<float> referenceValue = {});
} // namespace kiv
