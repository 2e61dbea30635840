#pragma once

#include "engine/DynamicAudioProcessor.h"

namespace kiv::common
{
/** Cuts the host's stream into blocks of 64 samples, MIDI included, and reports the latency that this adds.
    Until it is prepared it gives silence.
*/
struct RepackingAudioProcessor : DynamicAudioProcessor
{
    enum class Timing
    {
        /** The least delay for blocks of the maximum size; a shorter block may leave a gap and lengthen it. */
        steadyBlocks,

        /** One delay, 63 samples, for every sequence of blocks up to the maximum, as a host that compensates the
            latency needs: a block of 64 may lack up to 63 samples at the end of a call, and those come from the
            silence that the output starts with.
        */
        anyBlocks
    };

    RepackingAudioProcessor();
    ~RepackingAudioProcessor() override;

    void prepare (float sampleRate, int maximumBlockSize) override;
    void process (IODynBuffers<Float> buffers, juce::MidiBuffer& midi) override;

    /** Gives the input back as late as the engine would give it, which for Timing::anyBlocks is the reported latency
        and otherwise no delay. The engine stops, and when the bypass ends it starts again from a clean state while the
        input that was held back comes out first, so the stream goes on without a gap.
    */
    void processBypassed (IODynBuffers<Float> buffers, juce::MidiBuffer& midi) override;

    /** Forgets the audio and MIDI on their way through, so that the stream starts again from silence, and has the
        engine forget its sound before its next block. Any thread while nothing is being processed.
    */
    void reset() override;
    void releaseResources() override;

    /** The delay, in samples, of a stream of host blocks up to this size. */
    static int getRepackingLatency (Timing timing, int maximumBlockSize) noexcept;

protected:
    /** Before the first prepare. */
    void setTiming (Timing newTiming);

    virtual void prepareFixedBlocks (float sampleRate) = 0;

    /** Audio thread. What is left in the MIDI buffer goes out to the host. */
    virtual void processFixedBlock (IOBlocks buffers, juce::MidiBuffer& midi) = 0;

    /** The stream starts again after a prepare, a reset, a release or a bypass: whatever sound the fixed blocks still
        hold must not come out. Audio thread, before the next fixed block.
    */
    virtual void forgetFixedBlocks() noexcept {}

private:
    struct Repacker;

    Timing timing = Timing::steadyBlocks;
    std::unique_ptr<Repacker> repacker;
    std::atomic<bool> soundToForget { false };
};
} // namespace kiv::common
