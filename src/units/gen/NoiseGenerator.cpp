/*
 * Renders seeded white noise through state-variable filters, with up to four generators side by
 * side in the lanes of one vector. render() splits the tasks into groups, and filter() gathers
 * each group's filter memory and random state, runs the block and writes both back. A generator
 * may therefore appear just once in a call's group, or one lane's state would overwrite the
 * other's.
 */
#include "units/gen/NoiseGenerator.h"

#include "core/Random.h"
#include "core/dsp/Interpolation.h"

namespace kiv::gen
{
namespace
{
constexpr int warmUpSamples = 10;
constexpr float lowestQ = 0.3f;
constexpr float qRange = 32.0f;

// The inverse of a Q that runs from 0.3 at a morph of 0 to 32.3 at 1, so the damping falls from
// about 3.33 to 0.031. The lowest Q also keeps the divisor above zero.
float getDamping (const NoiseGenerator::Task& task) noexcept { return 1.0f / (qRange * task.morphTarget + lowestQ); }

// Reads the state as a signed number, which spreads it over -1 to 1: 0x40000000 gives 0.5 and
// 0x80000000 gives -1.
float toWhite (uint32_t state) noexcept { return static_cast<float> (static_cast<int32_t> (state)) * 0x1p-31f; }

// The recurrence's constants, taken from the one step that defines them.
constexpr uint32_t randomIncrement = advanceRandom (0u);
// A step is state * multiplier + increment, so stepping 0 leaves the increment, and stepping 1
// adds the multiplier to it.
constexpr uint32_t randomMultiplier = advanceRandom (1u) - randomIncrement;
static_assert (advanceRandom (12345u) == 12345u * randomMultiplier + randomIncrement);

/** The generators of four lanes, each advancing as it would alone. */
struct FourWhites
{
    explicit FourWhites (const std::array<uint32_t, Float4::size>& states) noexcept
#if KIV_USE_SSE2
        : lanes (_mm_loadu_si128 (reinterpret_cast<const __m128i*> (states.data())))
#else
        : lanes (states)
#endif
    {
    }

    Float4 next() noexcept
    {
#if KIV_USE_SSE2
        // There is no multiplication of four 32-bit lanes, so the even and the odd lanes are multiplied apart.
        const auto multiplier = _mm_set1_epi32 (static_cast<int> (randomMultiplier));
        // Multiplies lanes 0 and 2 into 64-bit products; the shift below brings lanes 1 and 3 into
        // their places.
        const auto even = _mm_mul_epu32 (lanes, multiplier);
        const auto odd = _mm_mul_epu32 (_mm_srli_epi64 (lanes, 32), multiplier);
        // Keeps the low 32 bits of each product, which is the wrap-around of uint32_t, and weaves
        // them back into lane order.
        const auto product = _mm_unpacklo_epi32 (_mm_shuffle_epi32 (even, _MM_SHUFFLE (0, 0, 2, 0)),
                                                 _mm_shuffle_epi32 (odd, _MM_SHUFFLE (0, 0, 2, 0)));
        lanes = _mm_add_epi32 (product, _mm_set1_epi32 (static_cast<int> (randomIncrement)));
        return Float4 (_mm_cvtepi32_ps (lanes)) * 0x1p-31f;
#else
        for (auto& state : lanes)
            state = advanceRandom (state);

        return { toWhite (lanes[0]), toWhite (lanes[1]), toWhite (lanes[2]), toWhite (lanes[3]) };
#endif
    }

    std::array<uint32_t, Float4::size> getStates() const noexcept
    {
#if KIV_USE_SSE2
        std::array<uint32_t, Float4::size> states;
        _mm_storeu_si128 (reinterpret_cast<__m128i*> (states.data()), lanes);
        return states;
#else
        return lanes;
#endif
    }

private:
#if KIV_USE_SSE2
    __m128i lanes;
#else
    std::array<uint32_t, Float4::size> lanes;
#endif
};
} // namespace

NoiseGenerator::NoiseGenerator (int seed, float normalisedFrequency) noexcept : state (static_cast<uint32_t> (seed))
{
    const StateVariableFilter<>::Coefficients coefficients (normalisedFrequency, 1.0f);

    // Leaves the filter with some memory of the noise, so the first block does not start from
    // rest. It also moves the random state on by ten steps.
    for (int i = 0; i < warmUpSamples; ++i)
        band.process (nextWhite(), coefficients);
}

void NoiseGenerator::render (std::span<const Task> tasks) noexcept
{
    // Five tasks make two groups, one of four and one of a single task.
    for (size_t first = 0; first < tasks.size(); first += Float4::size)
    {
        const Lanes lanes (tasks.subspan (first));
        // Needs no clearing, because filter() writes every sample of it.
        Uncleared<InterleavedBlock> blend;
        filter (lanes, blend.blocks);
        deinterleave (blend.blocks, lanes.each ([] (const Task& task) { return task.output; }));
    }
}

void NoiseGenerator::filter (const Lanes<Task>& lanes, InterleavedBlock& blend) noexcept
{
    const StateVariableFilter<Float4>::Coefficients coefficients (
        lanes.gather ([] (const Task& task) { return task.frequency; }), lanes.gather (getDamping));
    const auto morphs = lanes.gather ([] (const Task& task) { return task.morph->value; });
    const auto morphSteps = lanes.gather ([] (const Task& task) { return task.morph->step; });

    const auto getBand = [] (const Task& task) -> auto& { return task.noise->band; };
    auto four = lanes.gatherFields<StateVariableFilter<Float4>> (getBand);
    FourWhites whites (lanes.each ([] (const Task& task) { return task.noise->state; }));

    const auto render = [&] (auto morphAt)
    {
        for (size_t i = 0; i < blend.size(); ++i)
        {
            const auto output = four.process (whites.next(), coefficients);
            blend[i] = interpolateLinear (output.lowPass, output.bandPass, morphAt (i));
        }
    };

    // As each morph's ramp gives it for the sample, and one constant when none of them moves in this block.
    const auto isSteady = [] (const Task& task) { return task.morph->at (0) == task.morph->at (blockSize - 1); };

    // The constant is value + step, which is what the moving form gives for sample 0.
    if (std::ranges::all_of (lanes, isSteady))
        render ([morph = morphs + morphSteps] (size_t) noexcept { return morph; });
    else
        render ([&] (size_t i) noexcept
                { return morphs + static_cast<float> (static_cast<int> (i) + 1) * morphSteps; });

    lanes.scatterFields (four, getBand);
    const auto states = whites.getStates();

    // Counts the lanes in use, as the last group may hold fewer than four tasks.
    for (size_t lane = 0; lane < lanes.size(); ++lane)
        lanes[lane].noise->state = states[lane];
}

float NoiseGenerator::nextWhite() noexcept
{
    state = advanceRandom (state);
    return toWhite (state);
}
} // namespace kiv::gen
