#pragma once

#include <juce_core/juce_core.h>

namespace kiv::play
{
/** Whether every Vorbis stream chained one after the other in an Ogg file, as a recording of a broadcast or files
    joined end to end hold them, has the channels and the rate of the first. A sample has one rate and one set of
    channels, those of the first stream, so a file of unlike streams is refused before any of it is read. Any thread;
    the stream's position is left anywhere.
*/
bool isOggChainUniform (juce::InputStream&);
} // namespace kiv::play
