#pragma once

#include <juce_core/juce_core.h>

namespace kiv::play
{
/** The bytes of a file's header from that position on, fewer where the file ends before, none if it cannot go there.
    The stream's position is left anywhere. Any thread.
*/
std::string readAt (juce::InputStream&, int64_t position, int numBytes);

/** The 32-bit big-endian field at the start of those bytes, which hold at least four. */
uint32_t readBigEndian (std::string_view bytes);
} // namespace kiv::play
