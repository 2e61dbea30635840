/*
 * Works out the lines that show a filter's partials. Decay time sets their common height, position
 * and falling level shape it from partial to partial, and damping makes the higher ones fainter.
 * The search ends at the first partial that is too faint, too quiet or above the field.
 */
#include "units/comb/Partials.h"

#include "core/dsp/Decibels.h"
#include "core/dsp/Notes.h"

namespace kiv::comb
{
namespace
{
constexpr int maxPartials = 199;
constexpr float lowestHeight = 0.0001f, faintestOpacity = 0.01f;
constexpr float floorDecibels = -120.0f;

/** In multiples of the fundamental. */
float getWarpedRatio (float number, float inharmonicity)
{
    // Without inharmonicity the ratio is the number itself. At 1, the first partial moves to 1 +
    // 0.4 * cos (5), about 1.11.
    return number + 0.4f * inharmonicity * std::cos (5.0f * number * inharmonicity * inharmonicity);
}

/** At position 1 the two output taps cancel the even partials. */
float getTapGain (float number, float position)
{
    const auto cosine = std::cos ((number - 1.0f) * juce::MathConstants<float>::pi * position);
    return std::sqrt (std::max (0.0f, 1.0f + position * (0.5f * cosine - 0.5f)));
}
} // namespace

std::vector<Partial> findPartials (const DisplayValues& values, const juce::NormalisableRange<float>& pitchRange,
                                   const juce::NormalisableRange<float>& decayRange)
{
    const auto height =
        std::pow ((values.decaySeconds - decayRange.start) / (decayRange.end - decayRange.start), decayRange.skew);

    // A decay below the range can make the power NaN, which passes the first test. One term that
    // is not finite spoils the whole sum, so a single check covers them all.
    if (height <= lowestHeight
        || ! std::isfinite (height + values.pitchNote + values.gainDecibels + values.damping + values.inharmonicity
                            + values.position))
        return {};

    // A fall of 60 dB is spread over eight partials per second of decay: 2 seconds give -60 / 16 =
    // -3.75 dB for each.
    const auto decibelsPerPartial =
        gainToDecibels (std::pow (0.001f, 1.0f / (8.0f * values.decaySeconds)), silenceAt19Bits);
    auto decibels = values.gainDecibels;
    auto opacity = 1.0f;
    std::vector<Partial> partials;

    for (int index = 1; index <= maxPartials && opacity >= faintestOpacity && decibels > floorDecibels; ++index)
    {
        const auto number = static_cast<float> (index);
        const auto note = values.pitchNote + ratioToSemitones (getWarpedRatio (number, values.inharmonicity));

        // Skipped before the opacity and level change, so the first line on the field starts at
        // full strength.
        if (note < pitchRange.start)
            continue;

        if (note > pitchRange.end)
            break;

        partials.push_back ({ pitchRange.convertTo0to1 (note),
                              getTapGain (number, values.position) * height * (1.0f - decibels / floorDecibels),
                              opacity });
        opacity *= 1.0f - values.damping * values.damping * values.damping;
        decibels += decibelsPerPartial;
    }

    return partials;
}
} // namespace kiv::comb
