#pragma once

#include "units/play/Description.h"

namespace kiv::play
{
/** An undo step and a change gesture on the region's two parameters, for as long as it lives: a view may be replaced
    in the middle of a drag. Message thread only.
*/
struct RegionGesture : Nocopy
{
    RegionGesture (Document& document, const juce::String& undoStepName)
        : parameters { &document.getParameter (ids::regionPosition), &document.getParameter (ids::regionDuration) }
    {
        document.getUndoManager().beginNewTransaction (undoStepName);

        for (auto* parameter : parameters)
            parameter->beginChangeGesture();
    }

    ~RegionGesture()
    {
        for (auto* parameter : parameters)
            parameter->endChangeGesture();
    }

private:
    const std::array<FloatParameter*, 2> parameters;
};
} // namespace kiv::play
