/*
 * Keeps the zoom and scroll position of a sample view in the document, as a length and a distance
 * from the sample's end, both in seconds. Stored values may be absent or out of range: getWithin
 * turns them into a usable range without writing, and mend stores that range where it differs.
 */
#include "units/play/VisibleRange.h"

#include "core/text/Parsing.h"
#include "units/play/Description.h"

namespace kiv::play
{
namespace
{
/** A sample or a few: a pinch knows no limit of its own. */
constexpr double shortestSeconds = 2.0e-5;

/** Less than this is what storing the values as floats or as text has lost. */
constexpr double relativeTolerance = 1.0e-6;
} // namespace

VisibleRange::VisibleRange (Document& unitDocument, std::function<void()> onChange)
    : length (unitDocument.getPropertyAsValue (ids::visibleRange)),
      offset (unitDocument.getPropertyAsValue (ids::visibleOffset)),
      document (unitDocument),
      changed (std::move (onChange))
{
    length.addListener (this);
    offset.addListener (this);
}

juce::Range<double> VisibleRange::getWithin (double duration) const
{
    const auto storedLength = readNumber (length.getValue()), storedOffset = readNumber (offset.getValue());

    if (! storedLength || ! storedOffset || *storedLength <= 0.0)
        return { 0.0, duration };

    // The duration has the last word, even below the shortest length. For 10 s with a length of 4
    // and an offset of 1, the latest start is 6 and the range runs from 5 to 9.
    const auto seconds = std::min (std::max (*storedLength, shortestSeconds), duration);
    const auto latestStart = duration - seconds;
    return juce::Range<double>::withStartAndLength (latestStart - std::clamp (*storedOffset, 0.0, latestStart),
                                                    seconds);
}

void VisibleRange::mend (double duration)
{
    const auto store = [&] (const juce::Identifier& id, double seconds)
    {
        const auto stored = readNumber (document.getProperty (id));

        // Tiny differences are left alone, so that merely looking at a sample does not alter the
        // document.
        if (! stored || std::abs (*stored - seconds) > relativeTolerance * duration)
            document.setProperty (id, seconds);
    };

    const auto shown = getWithin (duration);
    store (ids::visibleRange, shown.getLength());
    store (ids::visibleOffset, duration - shown.getEnd());
}

void VisibleRange::beginUndoStep()
{
    const juce::String name ("change sample view");

    // Changes in a row share one undo step, until a transaction with another name comes between
    // them.
    if (auto& undoManager = document.getUndoManager(); undoManager.getCurrentTransactionName() != name)
        undoManager.beginNewTransaction (name);
}
} // namespace kiv::play
