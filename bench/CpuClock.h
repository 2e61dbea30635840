#pragma once

#include <juce_core/juce_core.h>

#include <ctime>

namespace kiv::test
{
/** Where the system has no clock for a thread's CPU time, the figures include whatever interrupts the thread. */
inline double readThreadSeconds()
{
#ifdef CLOCK_THREAD_CPUTIME_ID
    timespec now {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double> (now.tv_sec) + 1.0e-9 * static_cast<double> (now.tv_nsec);
#else
    return 1.0e-3 * juce::Time::getMillisecondCounterHiRes();
#endif
}

/** Of all threads together. */
inline double readProcessSeconds() { return static_cast<double> (std::clock()) / CLOCKS_PER_SEC; }
} // namespace kiv::test
