#include "engine/RepackingAudioProcessor.h"

#include "engine/DryDelay.h"
#include "engine/MidiEventQueue.h"
#include "engine/SampleRing.h"

namespace kiv::common
{
namespace
{
/** Enough for a message from every MIDI control at once. */
constexpr int blockMidiBytes = 40 * 1024;

/** What the framework's plug-in wrappers reserve in the host's buffer. */
constexpr int hostMidiBytes = 2048;

void clearOutputs (std::span<Float* const> outputs, int numSamples) noexcept
{
    for (auto* channel : outputs)
        std::fill_n (channel, numSamples, 0.0f);
}

/** Spreads a stretch of the inputs over the outputs as the unit chain does (mixChannels): what a bypass passes. */
void spreadInputs (std::span<Float* const> inputs, size_t numInputs, size_t start, size_t count,
                   std::span<Block> outputs) noexcept
{
    for (size_t to = 0; to < outputs.size(); ++to)
    {
        std::fill_n (outputs[to].data(), count, 0.0f);

        for (size_t from = 0; from < std::min (numInputs, inputs.size()); ++from)
            if (from % outputs.size() == to % numInputs)
                for (size_t i = 0; i < count; ++i)
                    outputs[to][i] += inputs[from][start + i];
    }
}
} // namespace

/** The input gathers in the work block itself; the output waits in rings until the host asks for it. */
struct RepackingAudioProcessor::Repacker
{
    Repacker (RepackingAudioProcessor& processor, int maximumBlockSize)
        : owner (processor),
          longestSlice (maximumBlockSize),
          numSilentSamples (processor.timing == Timing::anyBlocks ? kiv::blockSize - 1 : 0),
          numInputs (static_cast<size_t> (owner.getTotalNumInputChannels())),
          outputRings (static_cast<size_t> (owner.getTotalNumOutputChannels()),
                       SampleRing (2 * longestSlice + kiv::blockSize)),
          dryDelays (outputRings.size(), DryDelay (numSilentSamples)),
          dry (outputRings.size()),
          work (std::max (numInputs, outputRings.size()))
    {
        blockMidi.ensureSize (blockMidiBytes);
        clear();
    }

    /** The input that waits for a block and the output that waits for the host always add up to the silence that
        the output starts with: with 63 samples, the output holds enough for any call.
    */
    void clear() noexcept
    {
        for (auto& delay : dryDelays)
            delay.clear();

        restart();
        isBypassed = false;
    }

    /** The input comes out delayed as much as the engine delays it. The engine's stream stops where it is, and starts
        again when the bypass ends.
    */
    void processBypassed (IODynBuffers<Float> buffers) noexcept
    {
        isBypassed = true;
        const auto numOutputs = std::min (buffers.outputs.size(), dryDelays.size());

        // Block by block, since the outputs may be the inputs.
        for (size_t start = 0, count = 0; start < static_cast<size_t> (buffers.numSamples); start += count)
        {
            count = std::min (static_cast<size_t> (buffers.numSamples) - start, static_cast<size_t> (kiv::blockSize));
            spreadInputs (buffers.inputs, numInputs, start, count, dry);

            for (size_t channel = 0; channel < numOutputs; ++channel)
            {
                const std::span samples (buffers.outputs[channel] + start, count);
                std::copy_n (dry[channel].data(), count, samples.data());
                dryDelays[channel].process (samples);
            }
        }

        if (buffers.outputs.size() > numOutputs)
            clearOutputs (buffers.outputs.subspan (numOutputs), buffers.numSamples);
    }

    /** Until the engine's first output is due, the input that the bypass held back goes on coming out. Returns whether
        a bypass ended.
    */
    bool endBypass() noexcept
    {
        if (! std::exchange (isBypassed, false))
            return false;

        restart();
        return true;
    }

    void process (IODynBuffers<Float> buffers, juce::MidiBuffer& midi) noexcept
    {
        rememberDry (buffers.inputs, static_cast<size_t> (buffers.numSamples));

        inputEvents.push (buffers.numSamples, midi);

        // A host may exceed the maximum that it announced, for which the rings are sized.
        for (auto start = 0; start < buffers.numSamples; start += longestSlice)
        {
            const auto end = std::min (start + longestSlice, buffers.numSamples);
            takeInput (buffers.inputs, start, end);
            giveOutput (buffers.outputs, start, end);
        }

        if (buffers.outputs.size() > outputRings.size())
            clearOutputs (buffers.outputs.subspan (outputRings.size()), buffers.numSamples);

        midi.clear();
        outputEvents.pop (buffers.numSamples, midi, hostMidiBytes);
    }

private:
    void rememberDry (std::span<Float* const> inputs, size_t numSamples) noexcept
    {
        // A delay holds less than a block, so only the last block or so of a call matters.
        const auto first = numSamples - std::min (numSamples, static_cast<size_t> (2 * kiv::blockSize));

        for (size_t start = first, count = 0; start < numSamples; start += count)
        {
            count = std::min (numSamples - start, static_cast<size_t> (kiv::blockSize));
            spreadInputs (inputs, numInputs, start, count, dry);

            for (size_t channel = 0; channel < dryDelays.size(); ++channel)
                dryDelays[channel].remember ({ dry[channel].data(), count });
        }
    }

    /** The output starts from what the dry delays hold: silence after a clear, the input held back after a bypass. */
    void restart() noexcept
    {
        inputFill = 0;

        for (size_t channel = 0; channel < outputRings.size(); ++channel)
            outputRings[channel].clear (dryDelays[channel].getHeld());

        inputEvents.clear();
        outputEvents.clear();
    }

    void takeInput (std::span<Float* const> inputs, int start, int end) noexcept
    {
        while (start < end)
        {
            const auto count = std::min (end - start, kiv::blockSize - inputFill);

            for (size_t channel = 0; channel < numInputs; ++channel)
            {
                if (channel < inputs.size())
                    std::copy_n (inputs[channel] + start, count, work[channel].data() + inputFill);
                else
                    std::fill_n (work[channel].data() + inputFill, count, 0.0f);
            }

            start += count;
            inputFill = (inputFill + count) % kiv::blockSize;

            if (inputFill == 0)
                runFixedBlock();
        }
    }

    void runFixedBlock() noexcept
    {
        blockMidi.clear();
        inputEvents.pop (kiv::blockSize, blockMidi, blockMidiBytes);

        const std::span all (work);
        owner.processFixedBlock ({ all, all.first (numInputs), all.first (outputRings.size()) }, blockMidi);

        for (size_t channel = 0; channel < outputRings.size(); ++channel)
            outputRings[channel].write (work[channel]);

        outputEvents.push (kiv::blockSize, blockMidi);
    }

    void giveOutput (std::span<Float* const> outputs, int start, int end) noexcept
    {
        for (size_t channel = 0; channel < std::min (outputs.size(), outputRings.size()); ++channel)
            outputRings[channel].read ({ outputs[channel] + start, outputs[channel] + end });
    }

    RepackingAudioProcessor& owner;
    const int longestSlice, numSilentSamples;
    const size_t numInputs;
    DynArray<SampleRing> outputRings;

    /** The newest input, as much as the output's initial silence, so that a bypass delays it by that much too. */
    DynArray<DryDelay> dryDelays;

    /** A block of the input, spread over the outputs. */
    DynArray<Block> dry;
    DynArray<Block> work;
    int inputFill = 0;
    bool isBypassed = false;

    juce::MidiBuffer blockMidi;
    MidiEventQueue inputEvents, outputEvents;
};

RepackingAudioProcessor::RepackingAudioProcessor() = default;
RepackingAudioProcessor::~RepackingAudioProcessor() = default;

int RepackingAudioProcessor::getRepackingLatency (Timing timing, int maximumBlockSize) noexcept
{
    if (timing == Timing::anyBlocks)
        return kiv::blockSize - 1;

    const auto remainder = kiv::blockSize % maximumBlockSize;
    const auto extraBlocks = remainder != 0 && maximumBlockSize % remainder != 0 ? 1 : 0;
    return maximumBlockSize * ((kiv::blockSize - 1) / maximumBlockSize + extraBlocks);
}

void RepackingAudioProcessor::setTiming (Timing newTiming)
{
    timing = newTiming;

    // A host may ask before it prepares, and for any blocks the answer does not depend on their size.
    if (timing == Timing::anyBlocks)
        setLatencySamples (getRepackingLatency (timing, 1));
}

void RepackingAudioProcessor::prepare (float sampleRate, int maximumBlockSize)
{
    repacker.reset();

    if (! (sampleRate > 0.0f))
        return;

    maximumBlockSize = std::max (maximumBlockSize, 1);
    repacker = std::make_unique<Repacker> (*this, maximumBlockSize);
    prepareFixedBlocks (sampleRate);
    soundToForget = true;

    // Last, because a host may answer a change of latency by preparing again.
    setLatencySamples (getRepackingLatency (timing, maximumBlockSize));
}

void RepackingAudioProcessor::process (IODynBuffers<Float> buffers, juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals flushDenormals;

    if (repacker != nullptr)
    {
        // Before the engine's first block after a pause, so that nothing from before it comes out.
        const auto endsBypass = repacker->endBypass();

        if (soundToForget.exchange (false) || endsBypass)
            forgetFixedBlocks();

        return repacker->process (buffers, midi);
    }

    clearOutputs (buffers.outputs, buffers.numSamples);
    midi.clear();
}

void RepackingAudioProcessor::processBypassed (IODynBuffers<Float> buffers, juce::MidiBuffer&)
{
    if (repacker != nullptr)
        repacker->processBypassed (buffers);
}

void RepackingAudioProcessor::reset()
{
    if (repacker != nullptr)
        repacker->clear();

    soundToForget = true;
}

void RepackingAudioProcessor::releaseResources() { reset(); }
} // namespace kiv::common
