#pragma once

#include "core/Nocopy.h"

#include <memory>

struct fftwf_plan_s;

namespace kiv
{
/** The Fourier transform of a real signal, unscaled: forward then backward multiplies by the size.

    A spectrum is as many floats as the signal: the DC term, the Nyquist term, then the real and imaginary
    parts of bins 1 to size / 2 - 1. Create and destroy it off the audio thread; one thread at a time may transform.
*/
struct RealFft : Nocopy
{
    enum struct Direction
    {
        forward,
        backward
    };

    /** Returns null unless the size is even and from 2 to 2^26. */
    static std::unique_ptr<RealFft> create (int size);

    int getSize() const noexcept { return size; }

    /** The input and the output may be the same buffer. */
    void transformOrdered (const float* input, float* output, Direction) noexcept;

private:
    struct Deleter
    {
        void operator() (float*) const noexcept;
        void operator() (fftwf_plan_s*) const noexcept;
    };

    explicit RealFft (int numPoints);

    int size;
    std::unique_ptr<float, Deleter> signal, spectrum;
    std::unique_ptr<fftwf_plan_s, Deleter> forwardPlan, backwardPlan;
};
} // namespace kiv
