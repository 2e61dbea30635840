/*
 * Fetches header bytes from a stream by position and decodes big-endian fields in them.
 */
#include "units/play/files/HeaderBytes.h"

namespace kiv::play
{
std::string readAt (juce::InputStream& stream, int64_t position, int numBytes)
{
    std::string bytes (static_cast<size_t> (numBytes), '\0');

    if (! stream.setPosition (position))
        return {};

    // A negative count from the stream leaves the string empty.
    bytes.resize (static_cast<size_t> (std::max (0, stream.read (bytes.data(), numBytes))));
    return bytes;
}

uint32_t readBigEndian (std::string_view bytes) { return juce::ByteOrder::bigEndianInt (bytes.data()); }
} // namespace kiv::play
