#pragma once

#include <juce_core/juce_core.h>

namespace kiv::play
{
/** A file that was not where the patch says, and where it turned up. */
struct Relocation
{
    juce::File missing, found;
};

/** False for folders, and for pipes and devices, whose reading may never end. */
bool isRegularFile (const juce::File&);

/** What a stored path means on this system. It may have been written on another. */
juce::File getStoredFile (const juce::String& path);

/** Looks for ever shorter tails of the path beside the patch, at home, in the documents and on the desktop. */
std::optional<juce::File> findMovedFile (const juce::String& path, const juce::File& patchFile);
} // namespace kiv::play
