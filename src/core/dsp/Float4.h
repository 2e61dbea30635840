/*
 * Does arithmetic on four floats at a time, with SSE2 intrinsics where the target has them and
 * with plain scalar code elsewhere. Both branches offer the same lane operations under the same
 * names, so an operation added to one must be added to the other. Data enters through load or a
 * constructor, passes by value through the operators, and leaves through store, storeInts, toArray
 * or sum. The compound operators, toArray and sum are written once, on top of whichever branch was
 * compiled.
 */
#pragma once

#include <array>
#include <cstdint>

#if defined(__SSE2__) || defined(_M_X64)
    // Defined as 1 or 0 rather than left undefined, so that a plain #if works here and in code
    // that includes this header, such as fastSines.
    #define KIV_USE_SSE2 1
    #include <emmintrin.h>
#else
    #define KIV_USE_SSE2 0
    #include <cmath>
    #include <utility>
#endif

namespace kiv
{
/** Four floats computed at once. Recursive filters cannot be vectorised along time, so they run four voices side by
   side.

    A float converts to four copies of itself; loads and stores need no alignment.
*/
struct Float4
{
    static constexpr int size = 4;

    Float4() noexcept : Float4 (0.0f) {}
    Float4 (float all) noexcept : Float4 (all, all, all, all) {}

#if KIV_USE_SSE2
    // The setr form puts a in lane 0, the first float that store writes; _mm_set_ps would reverse
    // the order.
    Float4 (float a, float b, float c, float d) noexcept : lanes (_mm_setr_ps (a, b, c, d)) {}
    explicit Float4 (__m128 native) noexcept : lanes (native) {}

    static Float4 load (const float* source) noexcept { return Float4 (_mm_loadu_ps (source)); }
    void store (float* destination) const noexcept { _mm_storeu_ps (destination, lanes); }

    friend Float4 operator+ (Float4 a, Float4 b) noexcept { return Float4 (_mm_add_ps (a.lanes, b.lanes)); }
    friend Float4 operator- (Float4 a, Float4 b) noexcept { return Float4 (_mm_sub_ps (a.lanes, b.lanes)); }
    friend Float4 operator* (Float4 a, Float4 b) noexcept { return Float4 (_mm_mul_ps (a.lanes, b.lanes)); }
    friend Float4 operator/ (Float4 a, Float4 b) noexcept { return Float4 (_mm_div_ps (a.lanes, b.lanes)); }
    // Where either operand is NaN, min and max give the lane of b, in both branches: min (NaN, 1)
    // is 1, but min (1, NaN) is NaN.
    friend Float4 min (Float4 a, Float4 b) noexcept { return Float4 (_mm_min_ps (a.lanes, b.lanes)); }
    friend Float4 max (Float4 a, Float4 b) noexcept { return Float4 (_mm_max_ps (a.lanes, b.lanes)); }
    // -0.0f has only the sign bit set, so the and-not clears the sign and keeps the rest: -2.5
    // becomes 2.5.
    friend Float4 abs (Float4 a) noexcept { return Float4 (_mm_andnot_ps (_mm_set1_ps (-0.0f), a.lanes)); }

    /** a < b ? ifLess : otherwise, lane by lane. */
    friend Float4 whereLess (Float4 a, Float4 b, Float4 ifLess, Float4 otherwise) noexcept
    {
        // A lane of the mask is all ones where a < b and all zeros elsewhere, so the two masked
        // halves can be joined with an or. A NaN compares false and takes the lane of otherwise.
        const auto mask = _mm_cmplt_ps (a.lanes, b.lanes);
        return Float4 (_mm_or_ps (_mm_and_ps (mask, ifLess.lanes), _mm_andnot_ps (mask, otherwise.lanes)));
    }

    /** Whether a < b in any lane. */
    friend bool anyLess (Float4 a, Float4 b) noexcept { return _mm_movemask_ps (_mm_cmplt_ps (a.lanes, b.lanes)) != 0; }

    /** Both round towards zero, within the range of an int. */
    friend Float4 trunc (Float4 a) noexcept { return Float4 (_mm_cvtepi32_ps (_mm_cvttps_epi32 (a.lanes))); }
    void storeInts (int32_t* destination) const noexcept
    {
        _mm_storeu_si128 (reinterpret_cast<__m128i*> (destination), _mm_cvttps_epi32 (lanes));
    }

    /** Turns four rows into four columns. */
    friend void transpose (Float4& a, Float4& b, Float4& c, Float4& d) noexcept
    {
        _MM_TRANSPOSE4_PS (a.lanes, b.lanes, c.lanes, d.lanes);
    }

    /** Splits eight values in a row, those of a first, into the ones at even places and the ones at odd places. */
    friend void deinterleave (Float4 a, Float4 b, Float4& evens, Float4& odds) noexcept
    {
        // With a = 0 1 2 3 and b = 4 5 6 7, evens gets 0 2 4 6 and odds gets 1 3 5 7. Both inputs
        // are copies, so the results may go into the caller's own a and b.
        evens = Float4 (_mm_shuffle_ps (a.lanes, b.lanes, _MM_SHUFFLE (2, 0, 2, 0)));
        odds = Float4 (_mm_shuffle_ps (a.lanes, b.lanes, _MM_SHUFFLE (3, 1, 3, 1)));
    }

    __m128 lanes;
#else
    Float4 (float a, float b, float c, float d) noexcept : lanes { a, b, c, d } {}

    static Float4 load (const float* source) noexcept { return { source[0], source[1], source[2], source[3] }; }

    void store (float* destination) const noexcept
    {
        for (const auto lane : lanes)
            *destination++ = lane;
    }

    // Applies f to the lanes pair by pair. The functions of one operand pass it twice and ignore
    // the second value.
    template <typename Operation>
    static Float4 zip (Float4 a, Float4 b, Operation f) noexcept
    {
        return { f (a.lanes[0], b.lanes[0]), f (a.lanes[1], b.lanes[1]), f (a.lanes[2], b.lanes[2]),
                 f (a.lanes[3], b.lanes[3]) };
    }

    // clang-format off
    friend Float4 operator+ (Float4 a, Float4 b) noexcept { return zip (a, b, [] (float x, float y) { return x + y; }); }
    friend Float4 operator- (Float4 a, Float4 b) noexcept { return zip (a, b, [] (float x, float y) { return x - y; }); }
    friend Float4 operator* (Float4 a, Float4 b) noexcept { return zip (a, b, [] (float x, float y) { return x * y; }); }
    friend Float4 operator/ (Float4 a, Float4 b) noexcept { return zip (a, b, [] (float x, float y) { return x / y; }); }
    friend Float4 min (Float4 a, Float4 b) noexcept { return zip (a, b, [] (float x, float y) { return x < y ? x : y; }); }
    friend Float4 max (Float4 a, Float4 b) noexcept { return zip (a, b, [] (float x, float y) { return x > y ? x : y; }); }
    friend Float4 abs (Float4 a) noexcept { return zip (a, a, [] (float x, float) { return std::abs (x); }); }
    friend Float4 trunc (Float4 a) noexcept { return zip (a, a, [] (float x, float) { return std::trunc (x); }); }
    // clang-format on

    friend Float4 whereLess (Float4 a, Float4 b, Float4 ifLess, Float4 otherwise) noexcept
    {
        // The parameter otherwise is a copy, so it can be overwritten lane by lane and returned.
        for (size_t i = 0; i < size; ++i)
            if (a.lanes[i] < b.lanes[i])
                otherwise.lanes[i] = ifLess.lanes[i];

        return otherwise;
    }

    friend bool anyLess (Float4 a, Float4 b) noexcept
    {
        for (size_t i = 0; i < size; ++i)
            if (a.lanes[i] < b.lanes[i])
                return true;

        return false;
    }

    void storeInts (int32_t* destination) const noexcept
    {
        for (const auto lane : lanes)
            *destination++ = static_cast<int32_t> (lane);
    }

    friend void transpose (Float4& a, Float4& b, Float4& c, Float4& d) noexcept
    {
        const std::array rows { &a, &b, &c, &d };

        // Visits only the places below the diagonal, six swaps in all; going over the whole square
        // would swap every pair back.
        for (size_t row = 1; row < rows.size(); ++row)
            for (size_t column = 0; column < row; ++column)
                std::swap (rows[row]->lanes[column], rows[column]->lanes[row]);
    }

    friend void deinterleave (Float4 a, Float4 b, Float4& evens, Float4& odds) noexcept
    {
        evens = { a.lanes[0], a.lanes[2], b.lanes[0], b.lanes[2] };
        odds = { a.lanes[1], a.lanes[3], b.lanes[1], b.lanes[3] };
    }

    std::array<float, size> lanes;
#endif

    Float4& operator+= (Float4 other) noexcept { return *this = *this + other; }
    Float4& operator-= (Float4 other) noexcept { return *this = *this - other; }
    Float4& operator*= (Float4 other) noexcept { return *this = *this * other; }

    std::array<float, size> toArray() const noexcept
    {
        std::array<float, size> result;
        store (result.data());
        return result;
    }

    float sum() const noexcept
    {
        const auto [a, b, c, d] = toArray();
        // The pairs are added first. As float addition rounds, another grouping could change the
        // last bits of the result.
        return (a + b) + (c + d);
    }
};
} // namespace kiv
