#pragma once

#include "core/Nocopy.h"
#include "core/dsp/Buffers.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace kiv
{
/** The sound of a unit or a modulation source, built for one sample rate and one set of channels.
    It is made and destroyed on the message thread, and its editor never outlives it.
*/
struct ModuleProcessor : Nocopy
{
    virtual ~ModuleProcessor() = default;

    // Audio thread. The parameters have been stepped for this block.
    virtual void process (IOBlocks buffers, juce::MidiBuffer& midi) = 0;
    virtual void processBypassed (IOBlocks, juce::MidiBuffer&) {}

    /** The unit leaves bypass. Audio thread. */
    virtual void reset() {}

    /** The host broke the stream off: nothing that the processor holds of the sound before may come out after, as
        from a processor just made. Parameters and sources keep their state. Audio thread, in the same call as a
        block, so it must cost little whatever the length of the memory: long rings forget rather than being wiped.
    */
    virtual void clearAudio() { reset(); }

    /** The processor was just made and installed. */
    virtual void prepared() {}

    /** The host has stopped playing. */
    virtual void releaseResources() {}

    virtual int getLatencySamples() const { return 0; }
};
} // namespace kiv
