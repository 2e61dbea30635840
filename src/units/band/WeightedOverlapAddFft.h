#pragma once

#include "core/dsp/AnalysisWindow.h"
#include "core/dsp/RealFft.h"

#include <complex>

namespace kiv
{
/** Cuts a stream of blocks into overlapping windowed frames, lets the caller change each frame's spectrum, and joins
    the frames again. Audio thread, once it is built.
*/
struct WeightedOverlapAddFft
{
    static constexpr int frameSize = 2048;
    static constexpr int hopSize = frameSize / 2;
    static constexpr int numBins = frameSize / 2;
    static constexpr int latencySamples = frameSize - blockSize;

    /** Element 0 holds the real parts of the DC and the Nyquist term. */
    using Spectrum = std::span<std::complex<float>, numBins>;

    /** Whether the next block completes a frame. */
    bool isFrameDue() const noexcept { return position + blockSize == hopSize; }

    /** Replaces the block by the next output, calling changeSpectrum (Spectrum) if it completes a frame. */
    template <typename Function>
    void process (Block& block, Function&& changeSpectrum) noexcept
    {
        if (collect (block))
        {
            changeSpectrum (analyse());
            resynthesise();
        }

        handOut (block);
    }

    /** The same as multiplying the whole spectrum by one gain, without the cost of transforming. */
    void processFlat (Block& block, float gain) noexcept;

    void reset() noexcept;

private:
    bool collect (const Block& block) noexcept;
    void takeFrame() noexcept;
    Spectrum analyse() noexcept;
    void resynthesise() noexcept;
    void overlapAdd (float gain) noexcept;
    void handOut (Block& block) const noexcept;

    std::unique_ptr<RealFft> fft = RealFft::create (frameSize);
    AnalysisWindow window { frameSize, AnalysisWindow::Type::sqrtHann };

    /** The previous hop, then the one being collected. */
    std::array<float, frameSize> input {};
    std::array<float, frameSize> frame {};

    /** The finished hop, then the half frame that waits for the next one. */
    std::array<float, frameSize> output {};

    /** The samples collected since the last frame. */
    int position = 0;
};
} // namespace kiv
