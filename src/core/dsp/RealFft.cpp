#include "core/dsp/RealFft.h"

#include <fftw3.h>

#include <algorithm>
#include <mutex>
#include <new>

namespace kiv
{
namespace
{
constexpr int maxSize = 1 << 26;

// Executing a plan is the only thing that FFTW lets two threads do at once.
std::mutex plannerMutex;
int numPlans = 0;

float* allocateAligned (int numFloats)
{
    if (auto* memory = fftwf_alloc_real (static_cast<size_t> (numFloats)))
        return memory;

    throw std::bad_alloc();
}
} // namespace

std::unique_ptr<RealFft> RealFft::create (int size)
{
    if (size < 2 || size > maxSize || size % 2 != 0)
        return nullptr;

    return std::unique_ptr<RealFft> (new RealFft (size));
}

RealFft::RealFft (int numPoints)
    : size (numPoints), signal (allocateAligned (size)), spectrum (allocateAligned (size + 2))
{
    // Out of place, because FFTW's in-place transforms may allocate while they run.
    auto* bins = reinterpret_cast<fftwf_complex*> (spectrum.get());

    const std::scoped_lock lock (plannerMutex);
    forwardPlan.reset (fftwf_plan_dft_r2c_1d (size, signal.get(), bins, FFTW_ESTIMATE));
    backwardPlan.reset (fftwf_plan_dft_c2r_1d (size, bins, signal.get(), FFTW_ESTIMATE));
    numPlans += 2;
}

void RealFft::transformOrdered (const float* input, float* output, Direction direction) noexcept
{
    auto* bins = spectrum.get();

    if (direction == Direction::forward)
    {
        std::copy_n (input, size, signal.get());
        fftwf_execute (forwardPlan.get());
        bins[1] = bins[size];
        std::copy_n (bins, size, output);
    }
    else
    {
        std::copy_n (input, size, bins);
        bins[size] = bins[1];
        bins[1] = bins[size + 1] = 0.0f;
        fftwf_execute (backwardPlan.get());
        std::copy_n (signal.get(), size, output);
    }
}

void RealFft::Deleter::operator() (float* memory) const noexcept { fftwf_free (memory); }

void RealFft::Deleter::operator() (fftwf_plan_s* plan) const noexcept
{
    const std::scoped_lock lock (plannerMutex);
    fftwf_destroy_plan (plan);

    // The planner's own tables would be lost each time a host unloads the plug-in.
    if (--numPlans == 0)
        fftwf_cleanup();
}
} // namespace kiv
