/*
 * Compares a real FFT with a directly summed transform and checks the sums and gains of two
 * analysis windows. Random signals are transformed in place, checked bin by bin and transformed
 * back. Sizes that can't be handled must give no transform object at all.
 */
#include "core/dsp/AnalysisWindow.h"
#include "core/dsp/RealFft.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>
#include <numeric>
#include <random>

namespace kiv
{
namespace
{
std::complex<double> directTransform (const std::vector<float>& signal, size_t bin)
{
    std::complex<double> sum;

    for (size_t i = 0; i < signal.size(); ++i)
        sum +=
            double (signal[i]) * std::polar (1.0, -2.0 * std::numbers::pi * double (bin * i) / double (signal.size()));

    return sum;
}
} // namespace

TEST (RealFft, AgreesWithADirectTransformAndComesBackScaledByItsSize)
{
    // The sizes include the tiny 2 and 96, which is no power of two.
    for (const size_t size : { 2u, 96u, 256u, 2048u })
    {
        SCOPED_TRACE (size);
        std::minstd_rand random;
        std::vector<float> signal (size);

        for (auto& sample : signal)
            sample = std::uniform_real_distribution (-1.0f, 1.0f) (random);

        const auto fft = RealFft::create (int (size));
        auto data = signal;
        fft->transformOrdered (data.data(), data.data(), RealFft::Direction::forward);

        // The first and the middle bin of a real signal have no imaginary part, so they share the
        // first two slots. The other bins follow as pairs of real and imaginary parts.
        EXPECT_NEAR (data[0], directTransform (signal, 0).real(), 1e-3);
        EXPECT_NEAR (data[1], directTransform (signal, size / 2).real(), 1e-3);

        // The steps widen with the bin, as each direct sum runs over the whole signal.
        for (size_t bin = 1; bin < size / 2; bin += 1 + bin / 8)
            ASSERT_LT (
                std::abs (std::complex<double> (data[2 * bin], data[2 * bin + 1]) - directTransform (signal, bin)),
                1e-3)
                << bin;

        fft->transformOrdered (data.data(), data.data(), RealFft::Direction::backward);

        // Neither direction scales, so a round trip multiplies the signal by its size.
        for (size_t i = 0; i < size; ++i)
            ASSERT_NEAR (data[i] / float (size), signal[i], 1e-5f);
    }
}

TEST (RealFft, RefusesSizesThatItCannotTransform)
{
    for (const auto size : { -4, 0, 255, (1 << 26) + 2 })
        EXPECT_EQ (RealFft::create (size), nullptr) << size;
}

TEST (AnalysisWindow, SquaredHannHalvesOverlapToOneAndBlackmanHarrisGainRestoresTheLevel)
{
    const AnalysisWindow hann (2048, AnalysisWindow::Type::sqrtHann);

    // A window applied both before and after processing acts as its square, so at half overlap the
    // squares must add up to 1.
    for (size_t i = 0; i < 1024; ++i)
        ASSERT_NEAR (hann.values[i] * hann.values[i] + hann.values[i + 1024] * hann.values[i + 1024], 1.0f, 1e-3f);

    const AnalysisWindow harris (2048, AnalysisWindow::Type::blackmanHarris);
    EXPECT_NEAR (std::reduce (harris.values.begin(), harris.values.end()) / 2048.0f * harris.gain, 1.0f, 0.005f);
    EXPECT_NEAR (harris.values.back(), 6e-5f, 1e-6f);
}
} // namespace kiv
