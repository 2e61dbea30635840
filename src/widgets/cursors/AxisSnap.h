#pragma once

#include <juce_graphics/juce_graphics.h>

namespace kiv
{
/** Holds a drag to the axis that it mostly runs along, and for good once enough events have agreed on one. */
struct AxisSnap
{
    enum class Lock
    {
        none,
        horizontal,
        vertical,
        undecided
    };

    /** Takes the whole movement since the drag began, once for each event. */
    juce::Point<float> constrain (juce::Point<float> movement);

    Lock getLock() const noexcept { return lock; }

private:
    Lock lock = Lock::none;

    /** How many more events were horizontal than vertical. */
    int votes = 0;
};
} // namespace kiv
