/*
 * Fills a window by evaluating one of two shapes over a full turn, and picks the fixed gain that
 * goes with the shape.
 */
#include "core/dsp/AnalysisWindow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kiv
{
namespace
{
constexpr float blackmanHarrisGain = 2.8f;
constexpr float sqrtHannGain = 1.414f;

double blackmanHarris (double angle)
{
    return 0.35875 - 0.48829 * std::cos (angle) + 0.14128 * std::cos (2.0 * angle) - 0.01168 * std::cos (3.0 * angle);
}

double sqrtHann (double angle) { return std::sqrt (0.5 - 0.5 * std::cos (angle)); }
} // namespace

AnalysisWindow::AnalysisWindow (int size, Type type)
    : values (static_cast<size_t> (size)), gain (type == Type::blackmanHarris ? blackmanHarrisGain : sqrtHannGain)
{
    const auto shape = type == Type::blackmanHarris ? blackmanHarris : sqrtHann;
    // Dividing by size - 1 puts the last value at a full turn: 5 values lie a quarter turn apart.
    // The maximum keeps a size of 1 from dividing by 0.
    const auto angleStep = 2.0 * std::numbers::pi / std::max (size - 1, 1);

    for (size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<float> (shape (angleStep * static_cast<double> (i)));
}
} // namespace kiv
