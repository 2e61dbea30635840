#pragma once

#include "widgets/graduations/GraduationComponent.h"

/** The graduations that the units' cursor fields have in common: hairlines across the whole field. */
namespace kiv::axes
{
using Settings = GraduationComponent::Settings;
using Range = juce::NormalisableRange<float>;
using ToText = std::function<juce::String (float)>;

// The spacing is the least, in pixels. Values grow rightwards and upwards.
Settings horizontal (std::vector<int> steps, float spacing, ToText);
Settings vertical (std::vector<int> steps, float spacing, ToText);

/** Horizontal, over MIDI notes, labelled in hertz, with its largest ticks counted from A4. */
Settings pitch (std::vector<int> steps, float spacing);

/** Vertical, in decibels. */
Settings gain (float spacing);

/** The note from which a pitch axis counts its ticks. */
inline constexpr int referenceNote = 69;

juce::String noteToFrequencyText (float note);
juce::String secondsToText (float seconds);

// Both keep the skew.
Range shifted (Range, float offset);
Range withEndMultiplied (Range, float factor);

/** Gives a gain axis its range, and hides it while there is nothing audible in that range. */
void showGainRange (GraduationComponent&, const Range& decibels);

/** From 0 to 1, for any value and any range: 0 where there is no answer. */
float getPosition (const Range&, float value);
} // namespace kiv::axes
