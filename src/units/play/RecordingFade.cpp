/*
 * Moves a position between 0, playback alone, and 1, input alone, whenever the record switch
 * changes. For each block, follow sets the direction and step, and blend then mixes sample by
 * sample and carries the position on.
 */
#include "units/play/RecordingFade.h"

#include "core/dsp/Interpolation.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kiv::play
{
namespace
{
constexpr double fadeSeconds = 0.02;
}

// At 48 kHz this is 960 samples. At least one is needed, as follow divides by it.
RecordingFade::RecordingFade (float sampleRate)
    : fadeLength (static_cast<float> (std::max (std::floor (sampleRate * fadeSeconds), 1.0)))
{
}

void RecordingFade::follow (bool recordSwitch) noexcept
{
    if (std::exchange (lastRecording, recordSwitch) == recordSwitch)
        return;

    // A step too small to move a float would leave the fade stuck just short of its end.
    constexpr float smallestStep = 1.0e-6f;
    // The remaining way is spread over the full length, so a fade turned round at 0.25 takes as
    // long to reach 1 as one from 0.
    const auto step = std::max ((recordSwitch ? 1.0f - position : position) / fadeLength, smallestStep);
    increment = recordSwitch ? step : -step;
    // Leaves the end at once, so that isPlaybackOnly or isInputOnly no longer holds in this very
    // block.
    position = getPositionAfter (1);
}

void RecordingFade::blend (std::span<const Block> playback, std::span<Block> outputs) noexcept
{
    for (size_t channel = 0; channel < std::min (playback.size(), outputs.size()); ++channel)
        for (size_t i = 0; i < blockSize; ++i)
            outputs[channel][i] = interpolateLinear (playback[channel][i], outputs[channel][i],
                                                     getPositionAfter (static_cast<int> (i) + 1));

    // Moved on after the loops, so that all channels get the same curve.
    position = getPositionAfter (blockSize);
}

float RecordingFade::getPositionAfter (int numSamples) const noexcept
{
    return std::clamp (position + increment * static_cast<float> (numSamples), 0.0f, 1.0f);
}
} // namespace kiv::play
