#pragma once

#include "core/dsp/Buffers.h"

namespace kiv
{
/** A symmetric window to apply to a frame before transforming it. */
struct AnalysisWindow
{
    enum struct Type
    {
        sqrtHann,
        blackmanHarris
    };

    AnalysisWindow (int size, Type);

    DynArray<float> values;

    /** Makes up for the level that the window takes away. */
    float gain;
};
} // namespace kiv
