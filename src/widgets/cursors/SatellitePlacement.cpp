/*
 * Tries places on a circle around a thumb until a square fits there without touching an occupied
 * one.
 */
#include "widgets/cursors/SatellitePlacement.h"

namespace kiv
{
namespace
{
/** In turns, clockwise from the right. */
double getAngleOf (Side side)
{
    // The enum's value is the index, so the order here must match that of Side.
    constexpr std::array bySide { 0.5, 0.0, 0.75, 0.25 };
    return bySide[static_cast<size_t> (side)];
}

/** 0, 1/2, 1/4, 3/4, 1/8 and so on: the index's low byte, mirrored at the binary point. */
double getTurnOfTry (int index)
{
    auto turn = 0.0;

    // Index 6 is binary 110: bit 1 adds 1/4 and bit 2 adds 1/8, which makes 3/8. From index 256 on
    // the angles repeat.
    for (auto bit = 0; bit < 8; ++bit)
        turn += std::ldexp ((index >> bit) & 1, -1 - bit);

    return turn;
}
} // namespace

juce::Rectangle<float> SatellitePlacement::findPlace (juce::Point<float> thumbCentre, juce::Rectangle<float> area,
                                                      const std::vector<juce::Rectangle<float>>& occupied,
                                                      int numTries) const
{
    juce::Rectangle square (size, size);

    for (auto index = 0; index < numTries; ++index)
    {
        const auto angle = juce::MathConstants<double>::twoPi * (getAngleOf (side) + getTurnOfTry (index));
        // As y grows downwards, a growing angle goes clockwise.
        square.setCentre (thumbCentre + juce::Point (std::cos (angle), std::sin (angle)).toFloat() * distance);

        const auto overlaps = [&square] (const auto& other) { return square.intersects (other); };

        if (area.contains (square) && std::none_of (occupied.begin(), occupied.end(), overlaps))
            break;
    }

    return square;
}
} // namespace kiv
