#pragma once

#include "core/dsp/Buffers.h"
#include "core/realtime/Notifier.h"

#include <atomic>

namespace kiv
{
/** Follows the level of each channel on the audio thread, for meters to read on any other. Levels are linear. */
struct LevelMeters
{
    struct State
    {
        /** Any thread. */
        void resetMaximum() noexcept;

        /** Raised when one of the readings changed. */
        Notifier notifier;

        std::atomic<float> rms { 0.0f };

        /** Rises at once and falls smoothly. */
        std::atomic<float> peak { 0.0f };

        /** The largest sample since the last reset. */
        std::atomic<float> maximum { 0.0f };

    private:
        friend LevelMeters;

        void follow (const Block&, float coefficient) noexcept;

        float meanSquare = 0.0f;
    };

    LevelMeters (float sampleRate, int numChannels);

    void process (std::span<const Block> channels) noexcept;

    int getNumChannels() const noexcept { return static_cast<int> (states.size()); }
    State& getState (int channel) noexcept { return states[static_cast<size_t> (channel)]; }
    const State& getState (int channel) const noexcept { return states[static_cast<size_t> (channel)]; }

private:
    float coefficient;
    DynArray<State> states;
};
} // namespace kiv
