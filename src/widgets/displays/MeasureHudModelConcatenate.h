/*
 * Joins two models into one list by forwarding each call: an entry number picks the model and is
 * then shifted into that model's own numbering. Nothing is cached, so a change in the first
 * model's entry count moves the second one's entries at once.
 */
#pragma once

#include "widgets/displays/MeasureHudModel.h"

namespace kiv
{
/** The entries of one model followed by those of another. The x axis is the first one's. Message thread. */
struct MeasureHudModelConcatenate final : MeasureHudModel
{
    /** Both must outlive this. */
    MeasureHudModelConcatenate (const MeasureHudModel& firstModel, const MeasureHudModel& secondModel)
        : first (firstModel), second (secondModel)
    {
    }

    int getNumEntries() const override { return first.getNumEntries() + second.getNumEntries(); }
    float xToValue (float x, float width) const override { return first.xToValue (x, width); }
    juce::String formatX (float value) const override { return first.formatX (value); }

    bool isEntryVisible (int entry) const override { return modelOf (entry).isEntryVisible (indexOf (entry)); }
    juce::Colour getEntryColour (int entry) const override { return modelOf (entry).getEntryColour (indexOf (entry)); }

    // Both models get the same x and width, so the second one's values match the shown axis only
    // if it maps x as the first does.
    std::optional<float> getEntryValue (int entry, float x, float width) const override
    {
        return modelOf (entry).getEntryValue (indexOf (entry), x, width);
    }

    juce::String formatEntry (float value, int entry) const override
    {
        return modelOf (entry).formatEntry (value, indexOf (entry));
    }

    std::optional<float> valueToY (int entry, float value, float height) const override
    {
        return modelOf (entry).valueToY (indexOf (entry), value, height);
    }

private:
    // With three entries in the first model, entry 2 stays 2 there and entry 3 becomes entry 0 of
    // the second. No upper bound is checked here.
    const MeasureHudModel& modelOf (int entry) const { return entry < first.getNumEntries() ? first : second; }
    int indexOf (int entry) const { return entry < first.getNumEntries() ? entry : entry - first.getNumEntries(); }

    const MeasureHudModel& first;
    const MeasureHudModel& second;
};
} // namespace kiv
