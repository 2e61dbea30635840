#pragma once

#include "core/Nocopy.h"

#include <juce_core/juce_core.h>

namespace kiv::common
{
/** Applies the interface's stored scale when it is made, and stores the scale when it dies. Message thread. */
struct ScaleFactorSaver : Nocopy
{
    static constexpr float smallestScale = 0.4999f;
    static constexpr float largestScale = 2.0001f;

    ScaleFactorSaver (juce::PropertySet& settings, const juce::String& key, double defaultScale);
    ~ScaleFactorSaver();

    float getDefaultScale() const noexcept { return defaultScale; }

    /** Stores the scale now, so that a plug-in instance made later does not set it back. */
    void save() const;

    /** The scale of every window. */
    static float getScale();

    /** Keeps to the limits. */
    static void setScale (float scale);

private:
    juce::PropertySet& settings;
    const juce::String key;
    const float defaultScale;
};
} // namespace kiv::common
