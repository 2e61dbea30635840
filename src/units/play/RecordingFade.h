#pragma once

#include "core/dsp/Buffers.h"

namespace kiv::play
{
/** The crossfade between playback and the input, which is what the unit gives while it records. Audio thread only. */
struct RecordingFade
{
    explicit RecordingFade (float sampleRate);

    /** Once a block, before anything else. */
    void follow (bool recordSwitch) noexcept;

    bool isPlaybackOnly() const noexcept { return position <= 0.0f; }
    bool isInputOnly() const noexcept { return position >= 1.0f; }

    /** The outputs hold the input when it is called. */
    void blend (std::span<const Block> playback, std::span<Block> outputs) noexcept;

private:
    float getPositionAfter (int numSamples) const noexcept;

    const float fadeLength;
    float position = 0.0f, increment = 0.0f;
    bool lastRecording = false;
};
} // namespace kiv::play
