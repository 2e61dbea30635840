#pragma once

#include <memory>
#include <span>

struct SRC_STATE_tag;

namespace kiv::play
{
/** Converts one channel to another sample rate, piece by piece. At equal rates it copies. Not for the audio thread. */
struct RateConverter
{
    /** The ratio is the new rate over the old. What does not fit into the destination is dropped. */
    RateConverter (double ratio, std::span<float> destination);

    static bool supports (double ratio);

    /** Returns whether it succeeded. */
    bool convert (std::span<const float> input, bool isLast);

    /** Silences what the conversion left unwritten of the destination. */
    void silenceRest();

private:
    bool resample (std::span<const float> input, bool isLast);

    double ratio;
    std::span<float> remaining;
    std::unique_ptr<SRC_STATE_tag, SRC_STATE_tag* (*) (SRC_STATE_tag*)> state;
};
} // namespace kiv::play
