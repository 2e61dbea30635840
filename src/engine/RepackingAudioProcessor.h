#pragma once

#include "engine/DynamicAudioProcessor.h"

namespace kiv::common
{
/** Cuts the host's stream into blocks of 64 samples, MIDI included, and reports the latency that this adds.
    Until it is prepared it gives silence.
*/
struct RepackingAudioProcessor : DynamicAudioProcessor
{
    RepackingAudioProcessor();
    ~RepackingAudioProcessor() override;

    void prepare (float sampleRate, int maximumBlockSize) override;
    void process (IODynBuffers<Float> buffers, juce::MidiBuffer& midi) override;

    /** The delay, in samples, of a stream of host blocks of this size. */
    static int getRepackingLatency (int hostBlockSize) noexcept;

protected:
    virtual void prepareFixedBlocks (float sampleRate) = 0;

    /** Audio thread. What is left in the MIDI buffer goes out to the host. */
    virtual void processFixedBlock (IOBlocks buffers, juce::MidiBuffer& midi) = 0;

private:
    struct Repacker;

    std::unique_ptr<Repacker> repacker;
};
} // namespace kiv::common
