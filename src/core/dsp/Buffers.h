#pragma once

#include <array>
#include <span>
#include <vector>

namespace kiv
{
/** The sample type. */
using Float = float;

/** Audio is always processed in blocks of this many samples, whatever the host's block size. */
inline constexpr int blockSize = 64;

/** One channel's block of samples. */
template <typename Sample, int size>
using Buffer = std::array<Sample, size>;

/** An array sized once, away from the audio thread. Its views are std::spans. */
template <typename Element>
using DynArray = std::vector<Element>;

/** Three views of the same channel blocks: a processor that writes its outputs overwrites its inputs. */
template <typename Sample, int size>
struct IOBuffers
{
    using View = std::span<Buffer<Sample, size>>;

    static IOBuffers inPlace (View channels) noexcept { return { channels, channels, channels }; }

    View all;
    View inputs;
    View outputs;
};

using Block = Buffer<Float, blockSize>;
using IOBlocks = IOBuffers<Float, blockSize>;

/** What a module's processor is built for; it is rebuilt when any of this changes. */
struct ProcessorSettings
{
    float sampleRate = 0.0f;
    int numInputs = 0;
    int numOutputs = 0;

    /** Blocks per second. */
    float getControlRate() const noexcept { return sampleRate / blockSize; }

    bool operator== (const ProcessorSettings&) const = default;
};
} // namespace kiv
