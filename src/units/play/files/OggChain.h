#pragma once

#include <juce_core/juce_core.h>

namespace kiv::play
{
/** Whether every Vorbis stream chained one after the other in an Ogg file, as a recording of a broadcast or files
    joined end to end hold them, has the channels and the rate of the first. The framework's reader takes both from
    the first stream and reads on past the channels of a later one that has fewer. Any thread; the stream's position is
    left anywhere.
*/
bool isOggChainUniform (juce::InputStream&);
} // namespace kiv::play
