#pragma once

#include "core/dsp/AnalysisWindow.h"
#include "core/dsp/RealFft.h"

#include <juce_core/juce_core.h>

#include <atomic>

namespace kiv
{
/** One channel of a SpectrumsProcessor: its recent samples, and the spectrum made of them. */
struct SpectrumProcessor : Nocopy
{
    /** Frames for each FFT length. The spectrum is the mean of as many. */
    static constexpr int overlap = 4;

    static constexpr float floorDecibels = -150.0f;
    static constexpr float initialDecibels = -120.0f;

    /** Decibels; bin k lies at k * sampleRate / fftSize. Hold the lock for reading. */
    std::span<const float> getOutput() const noexcept { return output; }

    juce::ReadWriteLock lock;

    /** A channel that is switched off keeps its last spectrum. */
    std::atomic<bool> enabled { true };

private:
    friend struct SpectrumsProcessor;

    /** What all channels share in the analysis of one frame. */
    struct Frame
    {
        /** The count of samples written when the frame was complete. */
        uint64_t end;

        size_t index;
        RealFft& fft;
        const AnalysisWindow& window;

        /** For each bin, the share of the way that the filters across frequency go. */
        std::span<const float> smoothingRates;

        /** The share of the way that a falling bin goes. */
        float releaseRate;
    };

    void setFftSize (int size);
    void write (const Block&, uint64_t position) noexcept;
    void analyse (const Frame&);

    void transform (const Frame&) noexcept;
    void average (float windowGain) noexcept;
    void smooth (std::span<const float> rates) noexcept;
    void release (float rate) noexcept;

    static constexpr size_t ringSize = 131072;

    /** Atomics, because nothing keeps the audio thread from lapping an analysis that is held up for seconds. */
    DynArray<std::atomic<float>> ring = DynArray<std::atomic<float>> (ringSize);

    DynArray<float> samples;
    std::array<DynArray<float>, overlap> magnitudes;
    DynArray<float> mean, releaseMemory, output;
};
} // namespace kiv
