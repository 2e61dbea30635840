#pragma once

#include <juce_core/juce_core.h>

#include <array>

namespace kiv
{
/** The vocabulary of the patch format that every document shares. */
namespace nodes
{
inline const juce::Identifier parameter { "PARAM" };
inline const juce::Identifier data { "DATA" };
inline const juce::Identifier modulation { "MODULATION" };
} // namespace nodes

namespace attributes
{
inline const juce::Identifier id { "id" };
inline const juce::Identifier value { "value" };
inline const juce::Identifier locked { "locked" };
inline const juce::Identifier midi { "midi" };
inline const juce::Identifier automation { "automation" };
inline const juce::Identifier source { "source" };
inline const juce::Identifier scale { "scale" };
} // namespace attributes

/** One identifier for each voice: the prefix followed by the voice's index, counted from 0. */
template <std::size_t numVoices>
std::array<juce::Identifier, numVoices> makeVoiceIdentifiers (const juce::String& prefix)
{
    std::array<juce::Identifier, numVoices> identifiers;

    for (std::size_t voice = 0; voice < numVoices; ++voice)
        identifiers[voice] = prefix + juce::String (static_cast<int> (voice));

    return identifiers;
}
} // namespace kiv
