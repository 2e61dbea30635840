#pragma once

#include <juce_core/juce_core.h>

namespace kiv::play
{
/** Whether a FLAC stream's information comes first among its metadata and agrees with the header of the first frame,
    which follows the last block of metadata: the decoder takes the format from the one and decodes the frames by the
    other. Channels and bits always agree, and the rate wherever the frame gives it. Any thread.
*/
bool agreesWithFirstFlacFrame (juce::InputStream&, int64_t metadataStart);
} // namespace kiv::play
