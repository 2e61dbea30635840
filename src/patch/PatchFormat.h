#pragma once

#include <juce_data_structures/juce_data_structures.h>

// A patch file and the state that a host keeps are the same thing: the patch's tree as UTF-8 XML. Any thread.

namespace kiv::common
{
inline constexpr auto patchExtension = "kivtools";
inline constexpr auto patchFilePattern = "*.kivtools";

namespace patchIds
{
inline const juce::Identifier root { "KIVTools" };

/** The version that wrote the patch, and the oldest one that can read it. */
inline const juce::Identifier version { "version" };
inline const juce::Identifier minVersion { "minVersion" };
} // namespace patchIds

juce::MemoryBlock encodePatch (const juce::ValueTree& patch);

/** An invalid tree when the bytes are not XML, or are XML of a kind that no patch is. The root is not checked. */
juce::ValueTree decodePatch (const juce::MemoryBlock& bytes);

/** Whether these dragged paths are one patch file and nothing else. */
bool isSinglePatchFile (const juce::StringArray& paths);
} // namespace kiv::common
