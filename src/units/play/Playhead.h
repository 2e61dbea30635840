#pragma once

#include "core/dsp/Ramp.h"
#include "core/parameters/ActiveParameter.h"
#include "core/realtime/TripleBuffer.h"
#include "units/play/VoicePair.h"

namespace kiv::play
{
/** One of the player's sixteen heads: its transport, its voices and its place among the output channels. */
struct Playhead : Nocopy
{
    /** What displays draw, as it stood at the end of a block. */
    struct State
    {
        struct Voice
        {
            bool active = false;
            FixedPoint lastPosition = 0;

            /** The envelope times the playhead's gain. */
            float lastGain = 0.0f;
        };

        Window window;
        Envelope envelope;

        /** In semitones, with modulation and without the rate. */
        float pitch = 0.0f;

        /** Where it begins after a restart request. */
        FixedPoint startPosition = 0;

        /** Where it resumes after a pause. */
        std::optional<FixedPoint> parkedPosition;

        std::array<Voice, 2> voices;
    };

    Playhead (const ProcessorSettings&, Document&, size_t index);

    /** Follows the active switch and returns whether the playhead runs in this block. Audio thread. */
    bool prepare() noexcept;

    /** Adds a block to the outputs. The rank is its place among the running playheads. Audio thread. */
    void process (Source&, std::span<Block> outputs, int rank, int numRunning) noexcept;

    /** Stops with a short fade, and makes the next start begin at the start position. Any thread. */
    void requestStop() noexcept;

    /** Ends its voices at once, before they read another source, and requests a stop. Audio thread. */
    void leaveSource() noexcept;

    /** How long it takes to silence it without a click; 0 when it is silent. Audio thread. */
    float getDeclickSamples() const noexcept;

    /** Whether the next start begins at the start position. Any thread. */
    bool isRestartRequested() const noexcept { return restartRequested; }

    /** Message thread. */
    State getState() const noexcept { return states.read(); }

    ActiveParameter& active;

    /** Raised when the state changes, and at every decision to start or stop. */
    Notifier notifier, transportNotifier;

    /** Whether the global switch and its own, one inverting the other, told it to play in the last block that it ran.
     */
    RTValue<bool> playSwitch;

private:
    void keepParkedNear (const Window& previousWindow) noexcept;
    bool followStartParameter() noexcept;
    bool decideTransport() noexcept;
    void start() noexcept;
    void stop() noexcept;
    void aimGains() noexcept;
    void addToOutputs (const Source&, std::span<Block> outputs) noexcept;
    void finishGains() noexcept;
    void handleSilence (bool soundedInThisBlock) noexcept;
    void park() noexcept;
    void publish() noexcept;

    const ProcessorSettings settings;
    PlayheadReaders readers;
    BlockSettings block;
    VoicePair voices { block };

    bool lastActive = false, running = false, lastShouldPlay = false;
    std::atomic<bool> restartRequested { true }, interrupted { false };
    std::optional<float> lastStart;

    Ramp gain;
    DynArray<float> channelGains;
    DynArray<Ramp> smoothedChannelGains;
    DynArray<Block> outputBlocks;

    mutable TripleBuffer<State> states;
};
} // namespace kiv::play
