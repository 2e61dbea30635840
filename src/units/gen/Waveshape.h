/*
 * Names the shapes and fixes the order in which per-shape arrays are indexed.
 */
#pragma once

#include <array>
#include <cstddef>

namespace kiv::gen
{
/** One of the shapes that every generator mixes. */
struct Waveshape
{
    // An unscoped enum, so that its values index a PerWaveshape without a cast.
    enum Index : std::size_t
    {
        sine,
        triangle,
        rectangle,
        noise
    };

    const char* identifier;
    const char* name;

    /** Says what the shape's morph does. */
    const char* description;
};

// Has to match the number of enumerators above.
inline constexpr std::size_t numWaveshapes = 4;

template <typename Value>
using PerWaveshape = std::array<Value, numWaveshapes>;

// Stands in the order of Index, as an entry is found by its position.
inline constexpr PerWaveshape<Waveshape> waveshapes { {
    { "sine", "Sine", "Amount of sine phase modulation." },
    { "triangle", "Triangle", "Morphs from saw to triangle wave." },
    { "rectangle", "Rectangle", "Rectangle pulse width. Morphs from square wave to single-sample impulse." },
    { "noise", "Noise", "Morphs from low-pass-filtered to resonant band-pass-filtered white noise." },
} };
} // namespace kiv::gen
