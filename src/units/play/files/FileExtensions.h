#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace kiv::play
{
/** The extensions under which the player reads a format: the framework's own, and those that other programs give such
    files too. Any thread.
*/
juce::StringArray getFileExtensions (const juce::AudioFormat&);

/** Whether the file's name suggests that format. */
bool isNamedFor (const juce::File&, const juce::AudioFormat&);

/** Every extension of the formats as one pattern for choosing files, "*.wav;*.wave;…". */
juce::String getWildcardForAllFormats (const juce::AudioFormatManager&);
} // namespace kiv::play
