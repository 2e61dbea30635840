#pragma once

#include "core/document/Document.h"

namespace kiv::play
{
/** The stretch of the sample that the overview shows, as the unit's document keeps it. Message thread only. */
struct VisibleRange : private juce::Value::Listener
{
    /** Calls the function a moment after every change. */
    VisibleRange (Document&, std::function<void()> onChange);

    /** In seconds, inside a sample of this duration whatever the patch says. Nonsense means the whole sample. */
    juce::Range<double> getWithin (double duration) const;

    /** Stores what getWithin gives, as upkeep rather than as an edit. */
    void mend (double duration);

    /** Changes of view that follow each other share one step. */
    void beginUndoStep();

    /** In seconds: the width, and the distance from the right edge to the end of the sample. */
    juce::Value length, offset;

private:
    void valueChanged (juce::Value&) override { changed(); }

    Document& document;
    const std::function<void()> changed;
};
} // namespace kiv::play
