#include "units/viz/Period.h"

#include <cmath>
#include <optional>

namespace kiv::viz
{
namespace
{
using Table = SlidingAutocorrelation::Table;

struct Peak
{
    double lag = 0.0, height = 0.0;
};

/** If the values have a local maximum at the lag: the top of the parabola through it and its neighbours. */
template <typename ValueAt>
std::optional<Peak> getPeakAt (size_t lag, ValueAt valueAt)
{
    if (lag < 1 || lag + 1 >= std::tuple_size_v<Table>)
        return {};

    const auto before = valueAt (lag - 1), middle = valueAt (lag), after = valueAt (lag + 1);

    if (middle <= before || middle < after)
        return {};

    const auto slope = 0.5 * (after - before);
    const auto shift = slope / (2.0 * middle - before - after);
    return Peak { static_cast<double> (lag) + shift, middle + 0.5 * slope * shift };
}

/** An error of a thousandth in the period makes a trace of 1 kHz drift by a cycle each second. So the peak is placed
    again without the slope that the shrinking number of pairs gives the table, and then at ever further repetitions,
    where the same error is shared among many periods.
*/
double refine (const Table& table, double period)
{
    constexpr auto weakestRepetition = 0.8;
    constexpr auto tolerance = 0.5;

    const auto meanAt = [&] (size_t lag)
    { return static_cast<double> (table[lag]) / static_cast<double> (SlidingAutocorrelation::windowLength - lag); };

    const auto findNear = [&] (double expected) -> std::optional<Peak>
    {
        const auto nearest = static_cast<size_t> (std::lround (expected));

        for (const auto lag : { nearest, nearest + 1, nearest - 1, nearest + 2, nearest + 3 })
            if (const auto peak = getPeakAt (lag, meanAt))
                return peak;

        return {};
    };

    const auto first = findNear (period);

    if (! first)
        return period;

    period = first->lag;

    for (auto count = 2.0; count * period < static_cast<double> (table.size()); ++count)
    {
        const auto peak = findNear (count * period);

        if (! peak || peak->height < weakestRepetition * first->height
            || std::abs (peak->lag - count * period) > tolerance)
            break;

        period = peak->lag / count;
    }

    return period;
}
} // namespace

float findPeriod (const Table& table)
{
    Peak best;

    for (size_t lag = 0; lag < table.size(); ++lag)
        if (const auto peak = getPeakAt (lag, [&] (size_t at) { return static_cast<double> (table[at]); }))
            if (peak->height > best.height)
                best = *peak;

    return best.lag > 0.0 ? static_cast<float> (refine (table, best.lag)) : 0.0f;
}
} // namespace kiv::viz
