/*
 * Turns each callback's load and underrun count into a maximum, a smoothed average and a count
 * since the last reset, then notifies the readers.
 */
#include "engine/LoadMeterProcessor.h"

namespace kiv::common
{
namespace
{
constexpr float fullLoadUnits = 2147483648.0f;
} // namespace

void LoadMeterProcessor::update() noexcept
{
    const auto underrunsSoFar = meter->getUnderruns();

    if (resetRequested.exchange (false))
    {
        maximumLoad = 0.0f;
        underrunBaseline = underrunsSoFar;
    }

    // A meter counts from zero again when its device restarts.
    if (underrunsSoFar < underrunBaseline)
        underrunBaseline = 0;

    const auto measured = meter->getLoad();
    // A NaN fails the comparison and counts as no load.
    const auto load = measured > 0.0f ? std::min (measured, 1.0f) : 0.0f;

    maximumLoad = std::max (maximumLoad.get(), load);
    averageLoad = nextAverage (load);
    underruns = underrunsSoFar - underrunBaseline;
    notifier.notify();
}

float LoadMeterProcessor::nextAverage (float load) noexcept
{
    // Each of the four stages multiplies the scale by 63. At full load the last sum is 2^31 *
    // 63^4, about 3.4e16, which fits in 64 bits.
    auto units = static_cast<std::uint64_t> (load * fullLoadUnits);
    std::uint64_t gain = 1;

    for (auto& stage : stages)
    {
        units = stage.next (units);
        gain *= MovingSum::length;
    }

    return static_cast<float> (units / gain) / fullLoadUnits;
}

std::uint64_t LoadMeterProcessor::MovingSum::next (std::uint64_t input) noexcept
{
    // The slot written 63 calls ago leaves the sum as the new input takes its place.
    sum -= std::exchange (history[oldest], input);
    oldest = (oldest + 1) % length;
    return sum += input;
}
} // namespace kiv::common
