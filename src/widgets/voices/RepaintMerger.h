#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** Turns the many small repaints of one frame into one. Every drawing operation is clipped to all the areas that
    are due, and beyond a few of them that costs more than painting what lies between.

    For components that have the same bounds. Message thread only.
*/
struct RepaintMerger
{
    void repaint (juce::Component& component, juce::Rectangle<int> area)
    {
        dueArea = dueArea.getUnion (area);
        numDue = std::min (numDue + 1, fewestToMerge);
        component.repaint (numDue < fewestToMerge ? area : dueArea);
    }

    /** Call it from paint. */
    void painted() { *this = {}; }

private:
    static constexpr int fewestToMerge = 5;

    juce::Rectangle<int> dueArea;
    int numDue = 0;
};
} // namespace kiv
