#pragma once

namespace kiv::comb
{
/** One filter's parameters for one block, with modulation and the unit's own parameters taken in. */
struct DisplayValues
{
    float pitchNote = 0.0f;
    float decaySeconds = 0.0f;
    float gainDecibels = 0.0f;
    float damping = 0.0f;
    float inharmonicity = 0.0f;
    float position = 0.0f;
    float spread = 0.0f;
    float predelaySeconds = 0.0f;

    bool operator== (const DisplayValues&) const = default;
};

/** What a filter's waveguides aim at during one block. */
struct Coefficients
{
    static Coefficients from (const DisplayValues&, float sampleRate) noexcept;

    float gain = 0.0f;
    float spread = 0.0f;
    float feedback = 0.0f;
    float mainDelaySamples = 0.0f;

    /** Cycles per sample; it tunes the input's high-pass and the loop's band-pass. */
    float frequency = 0.0f;

    float dampingQ = 0.0f;
    float allpassCoefficient = 0.0f;
    float allpassDelaySamples = 0.0f;
    float tapFraction = 0.0f;
    float predelaySamples = 0.0f;
};
} // namespace kiv::comb
