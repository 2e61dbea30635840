/*
 * Checks a vector of four floats and the block loops built on it against plain scalar code. A
 * table pairs each vector operation with its scalar form, and one loop runs all of them over
 * awkward values at changing offsets. The second test does the same for whole blocks: ramps,
 * interleaving and cubic reads from a delay ring must give what their one-sample forms give.
 */
#include "core/dsp/DelayBuffer.h"
#include "core/dsp/Float4.h"
#include "core/dsp/Lanes.h"
#include "core/dsp/Ramp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kiv
{
namespace
{
/** Signed zeros, a denormal, values beside a rounding, and values near the edges of an int, which trunc needs. */
constexpr std::array awkward { 0.0f,   -0.0f,   1.0f,   -1.5f, 2.5f,       -2.5f,     0.49999997f, -0.49999997f,
                               1e-40f, -1e-30f, 2.1e9f, 7.75f, 8388609.0f, -123.456f, -2.1e9f,     1e-20f };

// A nan never equals itself, so two of them, as from 0 / 0, need their own check. Zeros of either
// sign count as equal.
bool same (float actual, float expected)
{
    return actual == expected || (std::isnan (actual) && std::isnan (expected));
}

// The lambdas capture nothing and so convert to these plain function pointers. Operations on one
// operand ignore the second.
struct Operation
{
    const char* name;
    Float4 (*vector) (Float4, Float4);
    float (*scalar) (float, float);
};

// clang-format off
constexpr Operation operations[] {
    { "+", [] (Float4 a, Float4 b) { return a + b; }, [] (float a, float b) { return a + b; } },
    { "-", [] (Float4 a, Float4 b) { return a - b; }, [] (float a, float b) { return a - b; } },
    { "*", [] (Float4 a, Float4 b) { return a * b; }, [] (float a, float b) { return a * b; } },
    { "/", [] (Float4 a, Float4 b) { return a / b; }, [] (float a, float b) { return a / b; } },
    { "min", [] (Float4 a, Float4 b) { return min (a, b); }, [] (float a, float b) { return a < b ? a : b; } },
    { "max", [] (Float4 a, Float4 b) { return max (a, b); }, [] (float a, float b) { return a > b ? a : b; } },
    { "abs", [] (Float4 a, Float4) { return abs (a); }, [] (float a, float) { return std::abs (a); } },
    { "trunc", [] (Float4 a, Float4) { return trunc (a); }, [] (float a, float) { return std::trunc (a); } },
    { "whereLess", [] (Float4 a, Float4 b) { return whereLess (a, b, b - a, a * b); },
      [] (float a, float b) { return a < b ? b - a : a * b; } },
    { "+= -= *=", [] (Float4 a, Float4 b) { auto c = a; c += b; c *= a; c -= b; return c; },
      [] (float a, float b) { return (a + b) * a - b; } },
};
// clang-format on
} // namespace

TEST (Float4, EveryOperationMatchesItsScalarFormInEachLaneAtAnyOffset)
{
    // Stretches of the table start at every offset, so loads and stores meet every alignment.
    for (size_t first = 0; first + Float4::size <= awkward.size(); ++first)
    {
        // There are 16 - 4 + 1 = 13 starting offsets. As 5 and 13 share no factor, the second
        // operand visits each of them once, in another order than the first: 3, 8, 0 and so on.
        const auto second = (first * 5 + 3) % (awkward.size() - Float4::size + 1);
        const auto a = Float4::load (&awkward[first]), b = Float4::load (&awkward[second]);

        for (const auto& operation : operations)
        {
            // Three spare floats leave room for a store at offsets up to 3.
            std::array<float, Float4::size + 3> stored {};
            operation.vector (a, b).store (&stored[first % 4]);

            for (size_t lane = 0; lane < Float4::size; ++lane)
                ASSERT_PRED2 (same, stored[first % 4 + lane],
                              operation.scalar (awkward[first + lane], awkward[second + lane]))
                    << operation.name << " of " << awkward[first + lane] << " and " << awkward[second + lane];
        }

        // anyLess must be true as soon as one lane compares less, so the lanes are combined with
        // or.
        auto anyLane = false;

        for (size_t lane = 0; lane < Float4::size; ++lane)
            anyLane |= awkward[first + lane] < awkward[second + lane];

        ASSERT_EQ (anyLess (a, b), anyLane) << first;

        std::array<int32_t, Float4::size> ints;
        a.storeInts (ints.data());

        // The cast drops the fraction towards zero, so -1.5 becomes -1. The table's largest
        // values, around 2.1e9, still fit an int; beyond its range the cast would be undefined.
        for (size_t lane = 0; lane < Float4::size; ++lane)
            ASSERT_EQ (ints[lane], static_cast<int32_t> (awkward[first + lane]));
    }

    std::array<Float4, Float4::size> rows;

    // Row r holds 4r to 4r + 3, so after the transpose the element at row r and column c is 4c +
    // r.
    for (size_t row = 0; row < rows.size(); ++row)
        rows[row] = Float4 (0.0f, 1.0f, 2.0f, 3.0f) + float (row * 4);

    transpose (rows[0], rows[1], rows[2], rows[3]);

    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t column = 0; column < Float4::size; ++column)
            ASSERT_EQ (rows[row].toArray()[column], float (column * 4 + row)) << row << ", " << column;

    // The first two rows are now 0, 4, 8, 12 and 1, 5, 9, 13.
    Float4 evens, odds;
    deinterleave (rows[0], rows[1], evens, odds);
    // The results take alternate elements of the first row and then of the second, so 0 and 8 come
    // before 1 and 9.
    ASSERT_EQ (evens.toArray(), (std::array { 0.0f, 8.0f, 1.0f, 9.0f }));
    ASSERT_EQ (odds.toArray(), (std::array { 4.0f, 12.0f, 5.0f, 13.0f }));
}

TEST (Float4, BlockLoopsMatchTheirScalarForms)
{
    FourBlocks voices;

    // Voices differ in phase and amplitude, so a mix-up between them can't pass unnoticed.
    for (size_t i = 0; i < blockSize; ++i)
        for (size_t voice = 0; voice < voices.size(); ++voice)
            voices[voice][i] = std::sin (0.37f * float (i) + float (voice)) * float (voice + 1);

    struct Aim
    {
        float start, target, samplesAhead;
    };

    // The first ramp spans exactly one block, the second is still under way when the block ends,
    // and the third doesn't move at all.
    for (const auto aim : { Aim { 0.0f, 1.0f, 64.0f }, Aim { -3.0f, 2.5f, 200.0f }, Aim { 1.0e-3f, 1.0e-3f, 1.0f } })
    {
        Ramp ramp { aim.start, 0.0f };
        ramp.aimAt (aim.target, aim.samplesAhead);
        // Applying a ramp to a block moves it on, so this copy keeps the starting state, both for
        // the second run and for the expected gains.
        const auto aimed = ramp;

        auto product = voices[0], sum = voices[1];
        ramp.multiply (product);
        ramp = aimed;
        ramp.addMultiplied (voices[2], sum);

        for (size_t i = 0; i < blockSize; ++i)
        {
            ASSERT_FLOAT_EQ (product[i], voices[0][i] * aimed.at (int (i))) << i;
            ASSERT_FLOAT_EQ (sum[i], voices[1][i] + voices[2][i] * aimed.at (int (i))) << i;
        }

        // The ramp is left on the gain of the block's last sample, not one step beyond it.
        EXPECT_EQ (ramp.value, aimed.at (blockSize - 1));
    }

    InterleavedBlock interleaved;
    interleave ({ &voices[0], &voices[1], &voices[2], &voices[3] }, interleaved);

    // Element i holds sample i of all four voices, one voice in each lane.
    for (size_t i = 0; i < blockSize; ++i)
        for (size_t voice = 0; voice < voices.size(); ++voice)
            ASSERT_EQ (interleaved[i].toArray()[voice], voices[voice][i]);

    FourBlocks back;
    deinterleave (interleaved, back);
    EXPECT_EQ (back, voices);

    // Rings shorter and longer than a block, read across their wrap.
    for (const auto length : { 50, 301 })
    {
        DelayBuffer ring (length);

        // Five blocks make 320 samples, so even the ring of 301 has wrapped.
        for (int written = 0; written < 5; ++written)
            ring.write (voices[size_t (written % 4)]);

        // These include fractional delays, one just short of the ring's length and one of twice
        // that length, which must wrap.
        for (const auto firstDelay : { 0.25f, 63.5f, 100.75f, float (length) - 0.125f, 2.0f * float (length) })
        {
            Block output;
            ring.readCubic (toFixedPoint (firstDelay), output);

            // The output runs forward in time, so the delay falls by one with each sample. From
            // 0.25 it soon turns negative, and both forms must wrap it alike.
            for (size_t i = 0; i < blockSize; ++i)
                ASSERT_NEAR (output[i], ring.readCubic (toFixedPoint (firstDelay) - int64_t (i) * fixedOne), 1.0e-5f)
                    << length << ", " << firstDelay << ", " << i;
        }
    }
}
} // namespace kiv
