#pragma once

#include <juce_graphics/juce_graphics.h>

namespace kiv
{
/** Where a label or an icon stands beside its widget. */
enum class Side
{
    left,
    right,
    top,
    bottom
};

/** Cuts a strip off one side of the area and returns it. */
inline juce::Rectangle<int> removeFromSide (juce::Rectangle<int>& area, Side side, int size)
{
    switch (side)
    {
        case Side::left:
            return area.removeFromLeft (size);
        case Side::right:
            return area.removeFromRight (size);
        case Side::top:
            return area.removeFromTop (size);
        case Side::bottom:
            return area.removeFromBottom (size);
    }

    return {};
}
} // namespace kiv
