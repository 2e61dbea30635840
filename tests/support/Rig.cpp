/*
 * Plays a main processor in blocks, as a host would, and gives tests the means to fill it with
 * modules, set and wire their parameters, and collect the audio and MIDI that come out. The
 * constructor prepares the processor, and later calls take its rate, block size and channel counts
 * from there. The renders and the audio thread meet in one function that plays a block under the
 * callback lock and an allocation guard, so buffers are made before it is entered. Bad
 * identifiers, unknown types and refused wires throw, which ends the test at the mistake.
 */
#include "support/Rig.h"

#include "support/AllocationGuard.h"

#include <gtest/gtest.h>

namespace kiv::test
{
namespace
{
// Reserved before playing starts, so that events can be written under the guard without growing
// the buffer.
constexpr size_t midiBufferBytes = 2048;

// One buffer carries the input in and the output out, so it takes the larger count: 1 input and 3
// outputs need 3 channels.
juce::AudioBuffer<float> makeHostBuffer (const juce::AudioProcessor& processor)
{
    return { std::max (processor.getTotalNumInputChannels(), processor.getTotalNumOutputChannels()),
             processor.getBlockSize() };
}

void playAsHost (juce::AudioProcessor& processor, juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    // The lock comes first and is released last, so the guard watches the block alone. Suspending
    // takes the same lock in JUCE, so the state read below holds for the whole block.
    const juce::ScopedLock lock (processor.getCallbackLock());
    const AllocationGuard guard;

    if (processor.isSuspended())
        buffer.clear();
    else
        processor.processBlock (buffer, midi);
}

FloatParameter& findParameter (AudioProcessor& owner, const juce::Identifier& id)
{
    // Throws instead of returning null, so callers can use the reference unchecked.
    if (auto* parameter = owner.getDocument().findParameter (id.toString()))
        return *parameter;

    throw std::invalid_argument ((owner.getName() + " has no parameter " + id.toString()).toStdString());
}

ModuleProcessorWrapper& append (common::ModuleGraphProcessor& graph, const juce::Identifier& type,
                                std::optional<int> id, const Values& values)
{
    // Checked before the insertion, so a wrong type leaves the graph as it was.
    if (graph.findDescription (type) == nullptr)
        throw std::invalid_argument ((type.toString() + " is not registered").toStdString());

    // The index -1 appends, and the next line relies on that when it takes the last module for the
    // new one.
    graph.getModules().insertModule (-1, type, id);
    auto& module = graph.getModule (graph.getModules().size() - 1);
    Rig::set (module, values);
    return module;
}
} // namespace

Rig::Rig (double rate, int numChannels) { prepare (rate, numChannels, numChannels); }

void Rig::prepare (double rate, int numInputs, int numOutputs, int hostBlockSize)
{
    processor.setBusesLayout ({ { juce::AudioChannelSet::canonicalChannelSet (numInputs) },
                                { juce::AudioChannelSet::canonicalChannelSet (numOutputs) } });
    // These are the figures that getSampleRate and getBlockSize report, and the renders size their
    // blocks by them. The layout is set before prepareToPlay, which must find the final channel
    // counts.
    processor.setRateAndBufferSizeDetails (rate, hostBlockSize);
    processor.prepareToPlay (rate, hostBlockSize);
}

common::UnitProcessorWrapper& Rig::addUnit (const juce::Identifier& type, const Values& values)
{
    return static_cast<common::UnitProcessorWrapper&> (append (processor.unitGraph, type, {}, values));
}

ModulationSource& Rig::addSource (const juce::Identifier& type, const Values& values)
{
    // One above the highest id in use, or 0 without sources. Ids 0 and 3 give 4: gaps are not
    // filled.
    auto freeId = 0;

    for (const auto* source : processor.modulationGraph.getSources())
        freeId = std::max (freeId, source->getId() + 1);

    return static_cast<ModulationSource&> (append (processor.modulationGraph, type, freeId, values));
}

void Rig::set (AudioProcessor& owner, const juce::Identifier& id, float value)
{
    // The edit goes first, because the jump aims at the normalised value that the parameter holds
    // afterwards, not at the real value passed in.
    glide (owner, id, value);

    auto& parameter = findParameter (owner, id);
    parameter.requestJump (parameter.getValue());
}

void Rig::set (AudioProcessor& owner, const Values& values)
{
    // Applied in the order given, so the last of two entries for one identifier stands.
    for (const auto& [id, value] : values)
        set (owner, id, value);
}

void Rig::glide (AudioProcessor& owner, const juce::Identifier& id, float value)
{
    findParameter (owner, id).setRealValueAsGesture (value);
}

float Rig::get (AudioProcessor& owner, const juce::Identifier& id) { return findParameter (owner, id).getRealValue(); }

ModulationSource::ParameterLink& Rig::wire (ModulationSource& source, AudioProcessor& owner, const juce::Identifier& id,
                                            float scale)
{
    // A parameter that cannot be modulated throws std::bad_cast here.
    auto& parameter = dynamic_cast<ModulatedParameter&> (findParameter (owner, id));

    if (! parameter.getConnections().connect (source, parameter, true, true))
        throw std::invalid_argument ("the wire was refused");

    // The wire just made is taken to be the last link.
    auto& link = *parameter.getLinks().back();
    link.scale = scale;
    return link;
}

Audio Rig::render (const Audio& input)
{
    // The first channel sets the length for all, so no other channel that is read may be shorter.
    // Too few channels for the processor's inputs make at() throw, and surplus ones are ignored.
    const auto length = input.empty() ? 0 : static_cast<int> (input.front().size());
    Audio output (static_cast<size_t> (processor.getTotalNumOutputChannels()));

    auto buffer = makeHostBuffer (processor);
    juce::MidiBuffer midi;
    midi.ensureSize (midiBufferBytes);
    midiOut.clear();

    // With blocks of 512, an input of 1200 samples is played from 0, 512 and 1024, and the last
    // round copies only 176 samples in and out.
    for (auto start = 0; start < length; start += buffer.getNumSamples())
    {
        const auto count = std::min (buffer.getNumSamples(), length - start);
        // Wipes the previous block's output, which would otherwise be heard as input after a short
        // last piece.
        buffer.clear();

        for (auto channel = 0; channel < processor.getTotalNumInputChannels(); ++channel)
            buffer.copyFrom (channel, 0, input.at (static_cast<size_t> (channel)).data() + start, count);

        midi.clear();
        // Positions become relative to the block and are shifted back afterwards: an event at 1000
        // reaches the block that starts at 512 as 488. Events at or past the input's length are
        // never played.
        midi.addEvents (midiIn, start, count, -start);
        playAsHost (processor, buffer, midi);
        midiOut.addEvents (midi, 0, -1, start);

        for (size_t channel = 0; channel < output.size(); ++channel)
            std::copy_n (buffer.getReadPointer (static_cast<int> (channel)), count,
                         std::back_inserter (output[channel]));
    }

    // Events are used once; a second render needs them added again.
    midiIn.clear();
    return output;
}

Audio Rig::render (const Signal& signal, double seconds)
{
    // Rounds up to whole blocks: 480 samples in blocks of 128 give (480 + 127) / 128 = 4 blocks,
    // so 512 samples.
    const auto numSamples = juce::roundToInt (seconds * processor.getSampleRate());
    return renderBlocks (signal, (numSamples + processor.getBlockSize() - 1) / processor.getBlockSize());
}

Audio Rig::renderBlocks (const Signal& signal, int numHostBlocks)
{
    // A processor without inputs still gets one channel, since render takes its length from there.
    // The signal is run once and copied, so its state advances by one channel's length only.
    const auto numChannels = static_cast<size_t> (std::max (1, processor.getTotalNumInputChannels()));
    return render (
        Audio (numChannels, generate (signal, numHostBlocks * processor.getBlockSize(), processor.getSampleRate())));
}

Rig::AudioThread::AudioThread (juce::AudioProcessor& played, std::function<void (juce::MidiBuffer&)> addMidi)
{
    // The buffer is made on the calling thread and keeps its size, so this thread must end before
    // the processor is prepared for other channels. The processor must outlive it.
    thread = std::thread (
        [this, &played, addMidi, buffer = makeHostBuffer (played)]() mutable
        {
            const auto input = noise (0.25f);
            juce::MidiBuffer midi;
            midi.ensureSize (midiBufferBytes);
            auto allFinite = true;

            while (running)
            {
                // The channels draw from one generator in turn, so they differ. The rate of 0 does
                // no harm, as noise ignores it.
                for (auto channel = 0; channel < buffer.getNumChannels(); ++channel)
                    std::generate_n (buffer.getWritePointer (channel), buffer.getNumSamples(),
                                     [&] { return input (0.0); });

                midi.clear();

                // Runs outside the guard, so the function itself may allocate.
                if (addMidi)
                    addMidi (midi);

                playAsHost (played, buffer, midi);

                for (auto channel = 0; channel < buffer.getNumChannels(); ++channel)
                    allFinite &= std::all_of (buffer.getReadPointer (channel),
                                              buffer.getReadPointer (channel) + buffer.getNumSamples(),
                                              [] (float sample) { return std::isfinite (sample); });

                // Counted only once the block is played and checked, which waitForBlocks relies
                // on.
                ++blocksPlayed;

                // Writers wait for the gap between two blocks, which a real device leaves too.
                std::this_thread::sleep_for (std::chrono::microseconds (20));
            }

            // Reported once, when the thread ends, for all the blocks together.
            EXPECT_TRUE (allFinite);
        });
}

Rig::AudioThread::~AudioThread()
{
    // The loop finishes its current round first. The join must follow, as the thread uses this
    // object's members.
    running = false;
    thread.join();
}

// With 10 blocks counted and one asked for, the target is 12: block 11 may be half played already,
// but block 12 begins after the call.
void Rig::AudioThread::waitForBlocks (int numBlocks) const
{
    // The block that is under way may have begun before the caller's last change.
    const auto target = blocksPlayed + numBlocks + 1;

    while (blocksPlayed < target)
        std::this_thread::sleep_for (std::chrono::microseconds (50));
}
} // namespace kiv::test
