#include "widgets/displays/ScopeTrace.h"

#include <bit>

namespace kiv
{
namespace
{
/** Reads one channel from new to old, at any level, without leaving a sample out. Ages count from the newest sample. */
struct HistoryCursor
{
    struct Stretch
    {
        int64_t age;
        MinMax extremes;
    };

    /** Merges the entries that begin before the end age and have not been read yet. */
    std::optional<Stretch> readUntil (double endAge, int level)
    {
        const auto& view = reader.getView (channel, level);
        const auto size = int64_t { 1 } << level;

        // A level lags by the samples that do not fill an entry yet. They are entry -1 here.
        const auto lag = reader.getView (channel, 0).written - view.written * size;
        std::optional<Stretch> result;

        while (static_cast<double> (nextAge) < endAge)
        {
            const auto entry = (nextAge - lag) >> level;

            if (entry >= view.capacity)
                break;

            const auto extremes = entry < 0 ? getUnmerged (level) : view.getEntry (entry);
            result =
                result ? Stretch { result->age, merge (result->extremes, extremes) } : Stretch { nextAge, extremes };
            nextAge = lag + (entry + 1) * size;
        }

        return result;
    }

    MinMax getUnmerged (int level) const
    {
        auto extremes = reader.getView (channel, 0).getEntry (0);

        for (int finer = 1; finer < level; ++finer)
            if (const auto& view = reader.getView (channel, finer); view.written % 2 != 0)
                extremes = merge (extremes, view.getEntry (0));

        return extremes;
    }

    static MinMax merge (MinMax a, MinMax b) { return { std::min (a.min, b.min), std::max (a.max, b.max) }; }

    const ScopesProcessor::Reader& reader;
    const int channel;
    int64_t nextAge;
};

bool isDrawable (const ScopeWindow& window)
{
    const auto isPositive = [] (double value) { return std::isfinite (value) && value > 0.0; };

    return window.width >= 2 && window.height >= 1 && std::isfinite (window.newestAge) && isPositive (window.numSamples)
           && isPositive (window.verticalRange) && isPositive (window.timeExponent);
}

/** The finest level at which an entry is at least as long as the column. */
int getLevel (double samplesPerColumn, int numLevels)
{
    const auto samples = static_cast<uint64_t> (std::ceil (std::clamp (samplesPerColumn, 1.0, 0x1p40)));
    return std::min (static_cast<int> (std::bit_width (samples - 1)), numLevels - 1);
}

/** In steps too fine to see, so that a signal which has died away counts as unchanged. */
float valueToY (float value, const ScopeWindow& window)
{
    constexpr auto stepsPerPixel = 32.0f;
    constexpr auto farOutside = 1000.0f;

    const auto scaled = std::isnan (value) ? 0.0f : std::clamp (value / window.verticalRange, -farOutside, farOutside);
    const auto steps = juce::roundToInt (scaled * 0.5f * static_cast<float> (window.height) * stepsPerPixel);
    return 0.5f * static_cast<float> (window.height) - static_cast<float> (steps) / stepsPerPixel;
}
} // namespace

void readScopeTrace (Trace& trace, const ScopesProcessor::Reader& reader, int channel, int numLevels,
                     const ScopeWindow& window)
{
    trace.clear();

    if (! isDrawable (window))
        return;

    const auto& samples = reader.getView (channel, 0);
    const auto origin = static_cast<double> (samples.originOffset) / static_cast<double> (fixedOne);
    const auto width = static_cast<double> (window.width);

    const auto getAge = [&] (int column)
    {
        const auto linear = column / width;
        const auto warped =
            juce::exactlyEqual (window.timeExponent, 1.0f) ? linear : std::pow (linear, window.timeExponent);
        return origin + window.newestAge + warped * window.numSamples;
    };

    const auto firstAge = std::clamp (std::max (getAge (0), origin), 0.0, static_cast<double> (samples.capacity));
    HistoryCursor cursor { reader, channel, static_cast<int64_t> (firstAge) };
    auto startAge = getAge (0);

    for (int column = 0; column <= window.width; ++column)
    {
        const auto endAge = getAge (column + 1);
        const auto columnLength = std::max (endAge - startAge, 1.0e-9);

        // One entry from beyond the far edge lets the line run all the way to it.
        const auto limit = column < window.width ? endAge : static_cast<double> (cursor.nextAge + 1);

        if (const auto stretch = cursor.readUntil (limit, getLevel (columnLength, numLevels)))
        {
            const auto x = std::clamp (column + (static_cast<double> (stretch->age) - startAge) / columnLength,
                                       -width * width, width * width);

            trace.push_back ({ static_cast<float> (window.newestOnRight ? width - x : x),
                               valueToY (stretch->extremes.max, window), valueToY (stretch->extremes.min, window) });
        }

        startAge = endAge;
    }

    if (window.newestOnRight)
        std::reverse (trace.begin(), trace.end());
}
} // namespace kiv
