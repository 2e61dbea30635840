#pragma once

#include "core/document/Document.h"
#include "patch/Version.h"

namespace kiv::common
{
/** The gate that every patch passes on its way in, and the one place where older formats are brought up to date. */
struct DocumentVersionController
{
    /** Rewrites, in place, a patch from before the version that changed the format. */
    struct Converter
    {
        Version introducedIn;
        std::function<Error (juce::ValueTree& patch)> performConversion;
    };

    /** The oldest version that can read what this one writes. */
    static constexpr Version oldestReader { 1, 0, 0 };

    /** Refuses what is not a patch or needs a newer version; converts the rest and marks it as of this version. */
    static Error convert (juce::ValueTree patch);

    /** The same with the given converters, oldest first. */
    static Error convert (juce::ValueTree patch, std::span<const Converter> converters);
};
} // namespace kiv::common
