#pragma once

#include "core/analysis/SpectrumProcessor.h"

#include <juce_events/juce_events.h>

namespace kiv
{
/** Turns several channels into smoothed spectra on a thread of its own, which runs only while a renderer is registered.

    The audio thread only copies samples and queues frames. A change message follows each change of the FFT size.
    Message thread unless noted.
*/
struct SpectrumsProcessor : juce::ChangeBroadcaster, private juce::Thread
{
    struct Renderer
    {
        virtual ~Renderer() = default;

        /** Called on the analysis thread after each frame. The FFT size does not change meanwhile. */
        virtual void spectrumsUpdated() = 0;
    };

    static constexpr int overlap = SpectrumProcessor::overlap;

    SpectrumsProcessor (float sampleRate, int numChannels);
    ~SpectrumsProcessor() override;

    /** A power of two, from 4 to 32768. Nothing is analysed until it has been set. */
    void setFftSize (int size);

    /** From 0 to 1. */
    void setSmoothness (float amount) noexcept;

    /** The time in which a bin falls by 60 dB. */
    void setReleaseTime (float seconds) noexcept { releaseTime = seconds; }

    /** Drops the waiting frames; the next one takes a whole FFT length of new samples, so it spans no gap. */
    void restartFrames();

    void addRenderer (Renderer&);

    /** Waits for a running call of the renderer, so hold no lock that it takes. */
    void removeRenderer (Renderer&);

    /** Audio thread. Frames that the analysis cannot keep up with are dropped. */
    void pushBlock (std::span<const Block> channels) noexcept;

    // Any thread.
    float getSampleRate() const noexcept { return sampleRate; }
    int getFftSize() const noexcept { return fftSize; }
    int getHopSize() const noexcept { return fftSize / overlap; }
    int getNumChannels() const noexcept { return static_cast<int> (spectra.size()); }
    SpectrumProcessor& getSpectrum (int channel) noexcept { return spectra[static_cast<size_t> (channel)]; }
    const SpectrumProcessor& getSpectrum (int channel) const noexcept { return spectra[static_cast<size_t> (channel)]; }
    using juce::Thread::isThreadRunning;

private:
    void run() override;
    bool analyseNextFrame();
    void analyseFrame (uint64_t end);
    void updateSmoothingRates();
    int getSleepMs() const noexcept;

    static constexpr int queueSize = 16;

    const float sampleRate;
    DynArray<SpectrumProcessor> spectra;
    std::atomic<int> fftSize { 0 };
    std::atomic<float> smoothing { 0.0f }, releaseTime { 0.0f };

    std::atomic<bool> paused { true };
    std::atomic<int> hopCounter { 0 };
    uint64_t position = 0;
    juce::AbstractFifo fifo { queueSize };
    std::array<uint64_t, queueSize> frameEnds {};

    /** Guards what follows, the reading end of the queue, and the size of every channel's buffers. */
    juce::CriticalSection configLock;
    std::unique_ptr<RealFft> fft;
    std::optional<AnalysisWindow> window;
    DynArray<float> smoothingRates;
    std::optional<float> smoothingOfRates;
    size_t frameIndex = 0;
    juce::ListenerList<Renderer> renderers;
};
} // namespace kiv
