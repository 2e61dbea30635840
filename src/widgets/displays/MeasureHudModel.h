#pragma once

#include <juce_graphics/juce_graphics.h>

#include <optional>

namespace kiv
{
/** What a graph tells a MeasureHud about its curves, which are called entries here. Message thread. */
struct MeasureHudModel
{
    virtual ~MeasureHudModel() = default;

    virtual int getNumEntries() const = 0;
    virtual bool isEntryVisible (int entry) const = 0;
    virtual juce::Colour getEntryColour (int entry) const = 0;

    virtual float xToValue (float x, float width) const = 0;
    virtual std::optional<float> getEntryValue (int entry, float x, float width) const = 0;

    virtual juce::String formatX (float value) const = 0;
    virtual juce::String formatEntry (float value, int entry) const = 0;

    /** Nothing for an entry that has a line of text but no mark on the graph. */
    virtual std::optional<float> valueToY (int entry, float value, float height) const = 0;
};
} // namespace kiv
