#include "units/time/TapeWriter.h"

#include <algorithm>

namespace kiv::time
{
namespace
{
/** Input samples for each tape sample when the tape is as good as still. */
constexpr int maxSpacing = 65536;

constexpr int interpolationReach = 3;

/** Less than one, so that the backlog of a tape that speeds up never gives more than a block of tape samples. */
constexpr float maxSurplus = 0.8f;

/** Tells the ring where reads at those ages, from the oldest on, lie: one stretch for each run of reads whose samples
 * touch, so that a tape that speeds up from almost still silences no more than its reads reach. */
void silenceForgotten (DelayBuffer& ring, std::span<const FixedPoint> ages) noexcept
{
    if (ages.empty() || ! ring.holdsForgotten()) [[likely]]
        return;

    auto newest = wholePart (ages.front()), oldest = newest + interpolationReach;

    for (const auto age : ages.subspan (1))
    {
        const auto whole = wholePart (age);

        if (whole + interpolationReach + 1 < newest)
        {
            ring.silenceForgotten (newest, oldest);
            oldest = whole + interpolationReach;
        }

        newest = whole;
    }

    ring.silenceForgotten (newest, oldest);
}
} // namespace

TapeWriter::TapeWriter (int numChannels)
    : inputRings (static_cast<size_t> (numChannels), DelayBuffer (maxSpacing + interpolationReach))
{
}

TapeMotion TapeWriter::process (std::span<Block> channels, float speed) noexcept
{
    const auto spacing = 1.0f / std::clamp (speed, 1.0f / maxSpacing, 1.0f);
    accumulator = std::min (accumulator + blockSize, spacing * blockSize + maxSurplus);

    std::array<FixedPoint, blockSize> ages;
    size_t count = 0;
    auto backlog = accumulator;

    for (; backlog >= spacing && count < ages.size(); ++count)
        ages[count] = toFixedPoint (backlog -= spacing);

    accumulator = backlog;

    for (size_t channel = 0; channel < channels.size(); ++channel)
    {
        auto& ring = inputRings[channel];
        ring.write (channels[channel]);

        if (spacing == 1.0f && count == blockSize)
        {
            ring.silenceForgotten (wholePart (ages.front()) - (blockSize - 1),
                                   wholePart (ages.front()) + interpolationReach);
            ring.readCubic (ages.front(), channels[channel]);
        }
        else
        {
            silenceForgotten (ring, std::span (ages).first (count));

            for (size_t i = 0; i < count; ++i)
                channels[channel][i] = ring.readCubic (ages[i]);
        }
    }

    return { static_cast<int> (count), toFixedPoint (-accumulator / spacing), toFixedPoint (-speed) };
}

void TapeWriter::forget() noexcept
{
    for (auto& ring : inputRings)
        ring.forget();
}
} // namespace kiv::time
