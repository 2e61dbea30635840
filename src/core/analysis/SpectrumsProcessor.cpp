/*
 * Cuts a stream of blocks into overlapping frames and has them analysed on a background thread.
 * pushBlock() stores the samples and queues the position at which each frame ends; the thread
 * takes these positions in order, analyses every enabled channel and then tells the renderers.
 * configLock keeps changes of size and of renderers apart from a running analysis, and pushBlock()
 * does not take it. Adding a renderer wakes a paused processor, and removing the last one stops
 * the thread.
 */
#include "core/analysis/SpectrumsProcessor.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace kiv
{
namespace
{
constexpr float maxSmoothing = 0.2f;
constexpr float gainAfterRelease = 0.001f;
constexpr int noTimeLimit = -1;
} // namespace

SpectrumsProcessor::SpectrumsProcessor (float rate, int numChannels)
    : juce::Thread ("FFT Thread"), sampleRate (rate), spectra (static_cast<size_t> (numChannels))
{
}

// Waits without limit, since the framework would kill a thread that outlasts a timeout, perhaps in
// the middle of an analysis.
SpectrumsProcessor::~SpectrumsProcessor() { stopThread (noTimeLimit); }

void SpectrumsProcessor::setFftSize (int size)
{
    const juce::ScopedLock configuring (configLock);

    for (auto& spectrum : spectra)
        spectrum.setFftSize (size);

    fft = RealFft::create (size);
    window.emplace (size, AnalysisWindow::Type::blackmanHarris);
    smoothingRates.resize (static_cast<size_t> (size / 2));
    // Forgetting the amount makes the next frame refill the resized table even if the smoothness
    // is unchanged.
    smoothingOfRates.reset();

    fftSize = size;
    restartFrames();
    sendChangeMessage();
}

// The cube gives fine control at the low end: 0.5 becomes 0.2 * 0.125 = 0.025.
void SpectrumsProcessor::setSmoothness (float amount) noexcept { smoothing = maxSmoothing * amount * amount * amount; }

void SpectrumsProcessor::restartFrames()
{
    const juce::ScopedLock restarting (configLock);
    // Starts a whole frame short of the next hop. With a size of 2048 and a hop of 512 that is
    // -1536, so the first frame is due after 2048 new samples and holds none from before.
    hopCounter = getHopSize() - getFftSize();
    fifo.finishedRead (fifo.getNumReady());
}

void SpectrumsProcessor::addRenderer (Renderer& renderer)
{
    {
        const juce::ScopedLock configuring (configLock);
        renderers.add (&renderer);
    }

    if (paused)
    {
        // Done before the pause ends, so that no frame joins samples from before and after it.
        restartFrames();
        startThread();
        paused = false;
    }
}

void SpectrumsProcessor::removeRenderer (Renderer& renderer)
{
    {
        const juce::ScopedLock configuring (configLock);
        renderers.remove (&renderer);

        if (! renderers.isEmpty())
            return;
    }

    // The lock is free again by now; the thread needs it to finish its frame, and waiting while
    // holding it would be a deadlock.
    paused = true;
    stopThread (noTimeLimit);
}

void SpectrumsProcessor::pushBlock (std::span<const Block> channels) noexcept
{
    const auto hopSize = getHopSize();

    if (paused || hopSize <= 0)
        return;

    for (size_t channel = 0; channel < std::min (channels.size(), spectra.size()); ++channel)
        spectra[channel].write (channels[channel], position);

    position += blockSize;

    // A restart from another thread makes the exchange fail, and so ends the loop.
    for (auto count = hopCounter += blockSize; count >= hopSize;)
    {
        if (hopCounter.compare_exchange_strong (count, count - hopSize))
        {
            // The rest tells how far the stream has run past the frame's end: 600 with a hop of
            // 512 leaves 88, so the frame ended 88 samples ago.
            count -= hopSize;
            // A full queue offers no slot, so the frame is dropped and the caller does not wait.
            fifo.write (1).forEach (
                [&] (int slot) { frameEnds[static_cast<size_t> (slot)] = position - static_cast<uint64_t> (count); });
        }
    }
}

void SpectrumsProcessor::run()
{
    const juce::ScopedNoDenormals noDenormals;

    while (! threadShouldExit())
    {
        // Bounded, so that an analysis that cannot keep up still lets the message thread have the lock.
        for (int count = 0; count < queueSize; ++count)
            if (threadShouldExit() || ! analyseNextFrame())
                break;

        // Unlike a plain sleep, this ends early when stopThread() signals the thread.
        wait (getSleepMs());
    }
}

bool SpectrumsProcessor::analyseNextFrame()
{
    // Held from the read to the end of the analysis, so the size cannot change in between.
    const juce::ScopedLock analysing (configLock);

    std::optional<uint64_t> end;
    fifo.read (1).forEach ([&] (int slot) { end = frameEnds[static_cast<size_t> (slot)]; });

    if (end)
        analyseFrame (*end);

    return end.has_value();
}

void SpectrumsProcessor::analyseFrame (uint64_t end)
{
    updateSmoothingRates();

    // A falling bin is down to a thousandth after the release time. With a hop of 512 at 48 kHz,
    // one second is 93.75 frames and the rate about 0.071; a time of 0 lets it drop at once.
    const auto framesOfRelease = sampleRate / static_cast<float> (getHopSize()) * releaseTime;
    const auto releaseRate = framesOfRelease > 0.0f ? 1.0f - std::pow (gainAfterRelease, 1.0f / framesOfRelease) : 1.0f;

    for (auto& spectrum : spectra)
        if (spectrum.enabled)
            spectrum.analyse ({ end, frameIndex, *fft, *window, smoothingRates, releaseRate });

    frameIndex = (frameIndex + 1) % overlap;
    // Renderers are called on this thread with configLock held, so they should return quickly.
    renderers.call (&Renderer::spectrumsUpdated);
}

void SpectrumsProcessor::updateSmoothingRates()
{
    const auto amount = smoothing.load();

    if (std::exchange (smoothingOfRates, amount) == amount)
        return;

    // The width grows with the bin, which makes it the same interval all over the spectrum.
    for (size_t bin = 0; bin < smoothingRates.size(); ++bin)
        smoothingRates[bin] = amount > 0.0f ? 1.0f - std::exp2 (-1.0f / (static_cast<float> (bin + 1) * amount)) : 1.0f;
}

// Sleeps for about one hop, rounded down: 512 samples at 48 kHz give 10 ms.
int SpectrumsProcessor::getSleepMs() const noexcept
{
    // Never 0: a hop shorter than a millisecond would make the thread spin.
    return sampleRate > 0.0f ? std::max (1, static_cast<int> (static_cast<float> (getHopSize()) * 1000.0f / sampleRate))
                             : 1;
}
} // namespace kiv
