#pragma once

#include "core/dsp/ScopesProcessor.h"
#include "widgets/displays/Trace.h"

namespace kiv
{
/** Which part of a history a scope shows, and how large. Ages are in samples before the published moment. */
struct ScopeWindow
{
    double newestAge, numSamples;
    float timeExponent;
    bool newestOnRight;
    float verticalRange;
    int width, height;
};

/** Fills the trace with about one point for each pixel column. Every sample in the window counts towards some point.
    A window without area, time or vertical range gives no points.
*/
void readScopeTrace (Trace&, const ScopesProcessor::Reader&, int channel, int numLevels, const ScopeWindow&);
} // namespace kiv
