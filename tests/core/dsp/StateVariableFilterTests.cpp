/*
 * Feeds one unit impulse to a four-lane filter and compares each lane's spectrum at a single
 * frequency with the analogue formula for that lane's settings.
 */
#include "core/dsp/Float4.h"
#include "core/dsp/StateVariableFilter.h"

#include <gtest/gtest.h>

#include <complex>

namespace kiv
{
TEST (StateVariableFilter, EachLaneHasTheResponseOfItsOwnAnaloguePrototype)
{
    constexpr std::array frequencies { 0.01f, 0.1f, 0.3f, 2.0f };
    constexpr std::array dampings { 1.0f, 0.1f, 200.0f, 2.0f };
    constexpr auto probe = 0.4;

    const StateVariableFilter<Float4>::Coefficients coefficients (Float4::load (frequencies.data()),
                                                                  Float4::load (dampings.data()));
    StateVariableFilter<Float4> filter;
    std::array<std::complex<double>, 4> low {}, band {};

    // The finite sum replaces an infinite one, so the response must have died away by its end.
    // Lane 2 decays slowest, by a factor of about 0.9875 a sample, or e^-50 over the run.
    for (int i = 0; i < 4000; ++i)
    {
        const auto output = filter.process (i == 0 ? 1.0f : 0.0f, coefficients);

        for (size_t lane = 0; lane < 4; ++lane)
        {
            low[lane] += double (output.lowPass.toArray()[lane]) * std::polar (1.0, -probe * i);
            band[lane] += double (output.bandPass.toArray()[lane]) * std::polar (1.0, -probe * i);
        }
    }

    for (size_t lane = 0; lane < 4; ++lane)
    {
        const double f = frequencies[lane];
        // The bilinear transform turns the probe into an imaginary s, divided by a cubic in f that
        // is close to pi * f for small f.
        const std::complex s (0.0, std::tan (probe / 2.0) / ((11.583946 * f * f + 3.1415927) * f));
        const auto expected = 1.0 / (s * s + double (dampings[lane]) * s + 1.0);
        // Dividing the complex values makes the error relative and catches a wrong phase as well
        // as a wrong magnitude.
        EXPECT_LT (std::abs (low[lane] / expected - 1.0), 1e-3) << lane;
        EXPECT_LT (std::abs (band[lane] / (s * expected) - 1.0), 1e-3) << lane;
    }
}
} // namespace kiv
