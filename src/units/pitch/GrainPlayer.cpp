#include "units/pitch/GrainPlayer.h"

#include "core/dsp/Float4.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace kiv::pitch
{
namespace
{
constexpr int windowIntervals = 1023;

// Padded, because four entries are loaded at a time.
const auto hannWindow = []
{
    std::array<float, windowIntervals + Float4::size> table {};

    for (size_t i = 0; i < windowIntervals; ++i)
        table[i] = static_cast<float> (
            0.5 - 0.5 * std::cos (2.0 * std::numbers::pi * static_cast<double> (i) / windowIntervals));

    return table;
}();

/** The four values from each of four places, with one place in each lane. */
std::array<Float4, Float4::size> gatherNeighbours (const float* values, const int32_t* places) noexcept
{
    auto a = Float4::load (values + places[0]), b = Float4::load (values + places[1]);
    auto c = Float4::load (values + places[2]), d = Float4::load (values + places[3]);
    transpose (a, b, c, d);
    return { a, b, c, d };
}

/** Where and how loudly a grain reads during a part of a block, worked out once for all channels.

    The part is widened to whole groups of four samples; what that adds has no level.
*/
struct ReadPath
{
    ReadPath (const GrainPlayer::State& grain, int start, int end) noexcept
        : first (start - start % Float4::size), last (end - 1 + (blockSize - end) % Float4::size)
    {
        tracePlaces (grain.delay + (first - start) * grain.speed, grain.speed);
        traceEnvelope (grain, start);

        std::fill (levels.begin() + first, levels.begin() + start, 0.0f);
        std::fill (levels.begin() + end, levels.begin() + last + 1, 0.0f);
    }

    /** Tells the ring where the path reads, before it does. */
    void silenceForgottenIn (DelayBuffer& ring) const noexcept
    {
        ring.silenceForgotten (shortestDelay, longestDelay + 3);
    }

    /** Shares the places, fractions and levels among the channels of a group. */
    template <size_t numChannels>
    void addTo (const std::array<Block*, numChannels>& outputs,
                const std::array<const DelayBuffer*, numChannels>& rings) const noexcept
    {
        std::array<const float*, numChannels> samples;

        for (size_t channel = 0; channel < numChannels; ++channel)
            samples[channel] = rings[channel]->getSamplesFrom (longestDelay + 3);

        for (auto i = first; i <= last; i += Float4::size)
        {
            const auto fraction = Float4::load (fractions.data() + i), level = Float4::load (levels.data() + i);

            for (size_t channel = 0; channel < numChannels; ++channel)
            {
                const auto [y3, y2, y1, y0] = gatherNeighbours (samples[channel], places.data() + i);
                auto* output = outputs[channel]->data() + i;
                (Float4::load (output) + interpolateCubic (y0, y1, y2, y3, fraction) * level).store (output);
            }
        }
    }

private:
    void tracePlaces (FixedPoint delay, FixedPoint speed) noexcept
    {
        const auto lastDelay = delay + (last - first) * speed;
        longestDelay = wholePart (std::max (delay, lastDelay));
        shortestDelay = wholePart (std::min (delay, lastDelay));

        const auto begin = static_cast<size_t> (first), end = static_cast<size_t> (last) + 1;

        // Two loops, since the fractions need only the low half of the delay and so vectorise on their own.
#if KIV_USE_SSE2
        // The whole part of a 32.32 value is its upper half, so picking the halves apart replaces the shift.
        const auto fourSteps = _mm_set1_epi64x (4 * speed);
        auto firstPair = _mm_set_epi64x (delay + speed, delay);
        auto secondPair = _mm_set_epi64x (delay + 3 * speed, delay + 2 * speed);
        const auto longest = _mm_set1_epi32 (longestDelay);

        for (auto i = begin; i < end; i += Float4::size)
        {
            const auto wholes = _mm_castps_si128 (
                _mm_shuffle_ps (_mm_castsi128_ps (firstPair), _mm_castsi128_ps (secondPair), _MM_SHUFFLE (3, 1, 3, 1)));
            _mm_storeu_si128 (reinterpret_cast<__m128i*> (&places[i]), _mm_sub_epi32 (longest, wholes));
            firstPair = _mm_add_epi64 (firstPair, fourSteps);
            secondPair = _mm_add_epi64 (secondPair, fourSteps);
        }
#else
        auto place = delay;

        for (auto i = begin; i < end; ++i, place += speed)
            places[i] = longestDelay - wholePart (place);
#endif

        const auto fractionStep = static_cast<uint32_t> (speed);
        auto fraction = static_cast<uint32_t> (delay);

        for (auto i = begin; i < end; ++i, fraction += fractionStep)
        {
            // Halved, since only signed integers convert quickly.
            fractions[i] = static_cast<float> (static_cast<int32_t> (fraction >> 1)) * 0x1p-31f;
        }
    }

    void traceEnvelope (const GrainPlayer::State& grain, int start) noexcept
    {
        constexpr auto entriesPerPhase = 0x1p-32f * windowIntervals;
        const auto origin = static_cast<float> (grain.phase) * entriesPerPhase;
        const auto step = static_cast<float> (grain.step) * entriesPerPhase;
        auto elapsed = static_cast<float> (first - start) + Float4 (0.0f, 1.0f, 2.0f, 3.0f);

        for (auto i = first; i <= last; i += Float4::size, elapsed += Float4::size)
        {
            const auto position = min (max (origin + elapsed * step, 0.0f), windowIntervals);
            std::array<int32_t, Float4::size> entries;
            position.storeInts (entries.data());

            const auto neighbours = gatherNeighbours (hannWindow.data(), entries.data());
            interpolateLinear (neighbours[0], neighbours[1], position - trunc (position)).store (levels.data() + i);
        }
    }

    const int first, last;
    int longestDelay, shortestDelay;

    /** Counted forwards from the longest delay. */
    std::array<int32_t, blockSize> places;
    Block fractions, levels;
};
} // namespace

void GrainPlayer::switchAt (int offset, const State& state) noexcept
{
    pending = state;
    switchOffset = offset;
}

void GrainPlayer::render (std::span<DelayBuffer> rings, std::span<Block> outputs) noexcept
{
    const auto offset = std::exchange (switchOffset, blockSize);

    current.delay += blockSize * current.writeTerm;
    renderRun (rings, outputs, 0, offset);

    if (offset < blockSize)
    {
        current = pending;
        current.delay += (blockSize - offset) * current.writeTerm;
        renderRun (rings, outputs, offset, blockSize);
    }

    prefetchNextBlock (rings);
}

void GrainPlayer::prefetchNextBlock (std::span<const DelayBuffer> rings) const noexcept
{
    if (! current.isSounding())
        return;

    // Counted in the rings as they are now: the recording of the next block moves the samples and the delay alike.
    const auto last = current.delay + (blockSize - 1) * current.speed;
    const auto shortest = wholePart (std::min (current.delay, last));
    const auto longest = wholePart (std::max (current.delay, last)) + 3;

    for (const auto& ring : rings)
        ring.prefetchFrom (longest, static_cast<size_t> (longest - shortest + 1));
}

void GrainPlayer::renderRun (std::span<DelayBuffer> rings, std::span<Block> outputs, int start, int end) noexcept
{
    if (start == end || ! current.isSounding())
        return;

    const auto samplesLeft = ~current.phase / current.step;
    const auto count = std::min (static_cast<uint32_t> (end - start), samplesLeft);
    const ReadPath path (current, start, start + static_cast<int> (count));

    for (auto& ring : rings)
        path.silenceForgottenIn (ring);

    size_t channel = 0;

    for (; channel + 2 <= rings.size(); channel += 2)
        path.addTo<2> ({ &outputs[channel], &outputs[channel + 1] }, { &rings[channel], &rings[channel + 1] });

    if (channel < rings.size())
        path.addTo<1> ({ &outputs[channel] }, { &rings[channel] });

    current.phase += count * current.step;
    current.delay += count * current.speed;
}
} // namespace kiv::pitch
