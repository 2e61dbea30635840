#pragma once

#include <juce_core/juce_core.h>

namespace kiv
{
/** The product's folder in the user's application data: the settings file and the user's patch library. */
juce::File getUserDataDirectory();

/** The two roots of the patch library. Neither needs to exist. */
juce::File getCommonPatchesDirectory();
juce::File getUserPatchesDirectory();

bool isInPatchLibrary (const juce::File& file);
} // namespace kiv
