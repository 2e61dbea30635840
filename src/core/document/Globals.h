#pragma once

#include "core/Nocopy.h"

#include <juce_data_structures/juce_data_structures.h>

#include <atomic>
#include <map>

namespace kiv
{
struct Document;

/** What all the documents of one patch share. Message thread, except for the atomics. */
struct Globals : Nocopy
{
    /** While one lives, changes to the tree are upkeep rather than edits: they leave no unsaved changes. */
    struct QuietScope : Nocopy
    {
        explicit QuietScope (Globals& globals) : setter (globals.quiet, true) {}

    private:
        juce::ScopedValueSetter<bool> setter;
    };

    /** Brings the values that moved on the audio side into the trees of all documents. */
    void storeMovedValues();

    /** Whether any of the documents is taking on a new state. */
    bool isLoading() const noexcept { return loading; }

    juce::UndoManager undoManager { undoUnitsKept, undoStepsAlwaysKept };

    /** Seconds that a snapshot recall or a randomisation takes. */
    std::atomic<float> morphTime { 1.0f };

    /** The furthest, normalised, that a randomisation moves a parameter. */
    std::atomic<float> randomAmount { 0.25f };

    /** The "snapshots" tree of each unit type. */
    std::map<juce::Identifier, juce::ValueTree> factorySnapshots;

private:
    friend struct Document;

    static constexpr int undoUnitsKept = 4'000'000;
    static constexpr int undoStepsAlwaysKept = 200;

    juce::Array<Document*> documents;
    bool quiet = false;
    bool loading = false;
};
} // namespace kiv
