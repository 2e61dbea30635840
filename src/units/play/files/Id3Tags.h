#pragma once

#include <juce_core/juce_core.h>

namespace kiv::play
{
/** Where the bytes after the ID3v2 tags at the start of a file begin: taggers put one or more of them before the sound
    of an MP3 file, and some before a FLAC file's. 0 when the file begins with none; nothing when it begins with more
    than any tagger writes. A position past the end of the file means that the last tag runs past it. Any thread; the
    stream's position is left anywhere.
*/
std::optional<int64_t> skipId3Tags (juce::InputStream&);
} // namespace kiv::play
