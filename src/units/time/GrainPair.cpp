#include "units/time/GrainPair.h"

#include "core/dsp/Float4.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kiv::time
{
namespace
{
/** Keeps the end of a block from reading ahead of the tape. */
constexpr FixedPoint minDelay = (blockSize + 1) * fixedOne;

/** The Catmull-Rom weights of the four samples around a position, oldest first as they lie in the line. */
Float4 getWeights (FixedPoint position) noexcept
{
    const Float4 t = fractionalPart (position);
    return ((Float4 (0.5f, -1.5f, 1.5f, -0.5f) * t + Float4 (-0.5f, 2.0f, -2.5f, 1.0f)) * t
            + Float4 (0.0f, 0.5f, 0.0f, -0.5f))
               * t
           + Float4 (0.0f, 0.0f, 1.0f, 0.0f);
}

Float4 getNeighbours (const DelayBuffer& line, FixedPoint position) noexcept
{
    return Float4::load (line.getSamplesFrom (wholePart (position) + 3));
}
} // namespace

/** What the grains do at each sample of a block; the same for every channel. */
struct GrainPair::Timeline
{
    /** Tells the lines where the reads of the block lie: between jumps, each head steps one sample at a time. */
    void silenceForgotten (std::span<DelayBuffer> lines) const noexcept
    {
        // A read takes the four samples from the whole part of its position on.
        const auto declare = [lines] (FixedPoint newest, FixedPoint oldest)
        {
            for (auto& line : lines)
                line.silenceForgotten (wholePart (newest), wholePart (oldest) + 3);
        };

        if (! jumps)
        {
            // Asked once for both heads, since most taps soon read only what was recorded since the lines forgot.
            const auto [nearer, further] = std::minmax (newer.front(), older.front());
            const auto newest = wholePart (nearer) - (blockSize - 1), oldest = wholePart (further) + 3;

            if (std::ranges::none_of (lines, [=] (const auto& line) { return line.holdsForgotten (newest, oldest); }))
                [[likely]]
                return;

            declare (newer.front() - (blockSize - 1) * fixedOne, newer.front());

            if (older.front() != newer.front())
                declare (older.front() - (blockSize - 1) * fixedOne, older.front());

            return;
        }

        if (std::ranges::none_of (lines, [] (const auto& line) { return line.holdsForgotten(); }))
            return;

        for (const auto* heads : { &newer, &older })
        {
            size_t runStart = 0;

            for (size_t i = 1; i < blockSize; ++i)
            {
                if ((*heads)[i] != (*heads)[i - 1] - fixedOne)
                {
                    declare ((*heads)[i - 1], (*heads)[runStart]);
                    runStart = i;
                }
            }

            declare (heads->back(), (*heads)[runStart]);
        }
    }

    void readRuns (const DelayBuffer& line, Block& output) const noexcept
    {
        line.readCubic (newer.front(), output);

        if (older.front() == newer.front())
            return;

        Block fading;
        line.readCubic (older.front(), fading);

        for (size_t i = 0; i < blockSize; i += Float4::size)
            interpolateLinear (Float4::load (&fading[i]), Float4::load (&output[i]),
                               smoothstep (Float4::load (&progress[i])))
                .store (&output[i]);
    }

    void readScattered (std::span<const DelayBuffer> lines, std::span<Block> outputs) const noexcept
    {
        for (size_t start = 0; start < blockSize; start += Float4::size)
        {
            const auto fades = smoothstep (Float4::load (&progress[start])).toArray();
            std::array<Float4, Float4::size> newerWeights, olderWeights;

            for (size_t i = 0; i < Float4::size; ++i)
            {
                newerWeights[i] = getWeights (newer[start + i]) * fades[i];
                olderWeights[i] = getWeights (older[start + i]) * (1.0f - fades[i]);
            }

            for (size_t channel = 0; channel < lines.size(); ++channel)
            {
                const auto weigh = [&] (size_t i)
                {
                    return getNeighbours (lines[channel], newer[start + i]) * newerWeights[i]
                           + getNeighbours (lines[channel], older[start + i]) * olderWeights[i];
                };

                auto a = weigh (0), b = weigh (1), c = weigh (2), d = weigh (3);
                transpose (a, b, c, d);
                ((a + b) + (c + d)).store (&outputs[channel][start]);
            }
        }
    }

    /** Every sample's when a grain jumps; otherwise only the first, from which the others follow. */
    std::array<FixedPoint, blockSize> newer, older;

    /** How far the crossfade has come, 0 to 1; not set when neither grain jumps nor the heads part. */
    Block progress;

    /** Whether a grain started anywhere but where the heads would have been anyway. */
    bool jumps;
};

GrainPair::GrainPair (float sampleRate) noexcept
    : heads { toFixedPoint (sampleRate), toFixedPoint (sampleRate), toFixedPoint (sampleRate) }
{
}

void GrainPair::jumpTo (FixedPoint newDelay) noexcept { heads.delay = std::max (newDelay, minDelay); }

void GrainPair::read (FixedPoint newDelay, float grainLength, const TapeMotion& tape, std::span<DelayBuffer> lines,
                      std::span<Block> outputs) noexcept
{
    Timeline timeline;
    advance (newDelay, grainLength, tape, timeline);
    timeline.silenceForgotten (lines);

    if (timeline.jumps)
        timeline.readScattered (lines, outputs);
    else
        for (size_t channel = 0; channel < lines.size(); ++channel)
            timeline.readRuns (lines[channel], outputs[channel]);
}

void GrainPair::prefetch (const TapeMotion& tape, std::span<const DelayBuffer> lines) const noexcept
{
    // Unless a grain starts, the reads begin where the heads stand, plus the tape's fraction.
    const auto newer = wholePart (heads.newer + tape.fraction) + 3, older = wholePart (heads.older + tape.fraction) + 3;
    constexpr size_t span = blockSize + 4;

    for (const auto& line : lines)
    {
        line.prefetchFrom (newer, span);

        if (older != newer)
            line.prefetchFrom (older, span);
    }
}

void GrainPair::advance (FixedPoint newDelay, float grainLength, const TapeMotion& tape, Timeline& timeline) noexcept
{
    const auto delayStep = (std::max (newDelay, minDelay) - heads.delay) / blockSize;
    const auto increment = 2u * static_cast<uint32_t> (2.0f / grainLength * 0x1p31f) - 1u;

    // From there a grain ends before it reaches the head, even if the tape stands still.
    const auto minStart = toFixedPoint (grainLength) + fixedOne;

    const auto tapeFraction = tape.fraction, tapeStep = tape.step;
    auto now = heads;
    auto jumps = false;
    const auto phaseStep = std::max (now.newerIncrement, now.olderIncrement);

    // Most blocks start no grain, and then every sample follows from the first without a branch.
    if (uint64_t { now.phase } + uint64_t { phaseStep } * blockSize <= std::numeric_limits<uint32_t>::max())
    {
        // With no jump, the reads go along the tape from where the heads stand, and take only these.
        timeline.newer.front() = now.newer + tapeFraction;
        timeline.older.front() = now.older + tapeFraction;

        // A loop of its own, so that it converts four phases at a time rather than two. Two heads in the same place
        // need no crossfade.
        if (now.newer != now.older)
            for (size_t i = 0; i < blockSize; ++i)
                timeline.progress[i] =
                    static_cast<float> (now.phase + static_cast<uint32_t> (i + 1) * phaseStep) * 0x1p-32f;

        now.phase += blockSize * phaseStep;
        now.newer -= blockSize * fixedOne;
        now.older -= blockSize * fixedOne;
        now.delay += blockSize * delayStep;
    }
    else
    {
        for (size_t i = 0; i < blockSize; ++i)
        {
            const auto previousPhase = now.phase;
            now.phase += std::max (now.newerIncrement, now.olderIncrement);

            if (now.phase < previousPhase)
            {
                const auto start = std::max (minStart, now.delay) + static_cast<FixedPoint> (i) * tapeStep;
                jumps = jumps || start != now.newer || now.newer != now.older;
                now.older = std::exchange (now.newer, start);
                now.olderIncrement = std::exchange (now.newerIncrement, increment);
            }

            timeline.newer[i] = now.newer + tapeFraction;
            timeline.older[i] = now.older + tapeFraction;
            timeline.progress[i] = static_cast<float> (now.phase) * 0x1p-32f;

            now.newer -= fixedOne;
            now.older -= fixedOne;
            now.delay += delayStep;
        }
    }

    // The next block measures from a head that has moved on.
    now.newer -= blockSize * tapeStep;
    now.older -= blockSize * tapeStep;

    heads = now;
    timeline.jumps = jumps;
}
} // namespace kiv::time
