#pragma once

#include "widgets/graduations/GraduationComponent.h"

namespace kiv
{
/** Where the ticks and the numbers of an axis go, for its present range and size, by rising value. */
struct GraduationLayout
{
    explicit GraduationLayout (const GraduationComponent& axis);

    struct Number
    {
        juce::String text;
        juce::Rectangle<float> box;
    };

    std::vector<juce::Rectangle<float>> ticks;
    std::vector<Number> numbers;

private:
    void addTick (int index, float unit);
    void addNumber (float value, juce::Rectangle<float> tick);
    int getRank (int index) const;
    float getPosition (int index, float unit) const;

    const GraduationComponent::Settings& settings;
    const juce::NormalisableRange<float>& range;
    juce::Rectangle<float> area;
    float length;
};
} // namespace kiv
