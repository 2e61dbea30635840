#pragma once

#include <juce_core/juce_core.h>

#include <compare>

namespace kiv::common
{
/** A version of the product or of the patch format. */
struct Version
{
    Version() = default;
    constexpr Version (int first, int second, int third) : major (first), minor (second), patch (third) {}

    /** One to three numbers with dots between them; anything else is 0.0.0. */
    explicit Version (const juce::String& text);

    /** The version of this build. */
    static Version getRunning();

    juce::String toString() const;

    auto operator<=> (const Version&) const = default;

    int major = 0, minor = 0, patch = 0;
};
} // namespace kiv::common
