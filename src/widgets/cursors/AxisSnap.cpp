/*
 * Each event's movement is held to its dominant axis and casts a vote for it, until a lead of 21
 * votes fixes the axis for the object's remaining life.
 */
#include "widgets/cursors/AxisSnap.h"

namespace kiv
{
juce::Point<float> AxisSnap::constrain (juce::Point<float> movement)
{
    constexpr auto votesToLock = 21;
    constexpr auto dominance = 2.0f;

    if (std::abs (votes) >= votesToLock)
    {
        lock = votes > 0 ? Lock::horizontal : Lock::vertical;
        return votes > 0 ? movement.withY (0.0f) : movement.withX (0.0f);
    }

    lock = Lock::undecided;

    // (10, 4) votes horizontal, while (10, 6) passes unchanged without a vote.
    if (std::abs (movement.x) > dominance * std::abs (movement.y))
    {
        ++votes;
        return movement.withY (0.0f);
    }

    if (std::abs (movement.y) > dominance * std::abs (movement.x))
    {
        --votes;
        return movement.withX (0.0f);
    }

    return movement;
}
} // namespace kiv
