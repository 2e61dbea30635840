/*
 * Loads the built VST3 bundle and plays sound through it, partly by way of JUCE's hosting classes
 * and partly through the plug-in's own VST3 interfaces. Many of the tests rest on one fact: with
 * an empty patch the output is the input 63 samples late, so a sample that is lost, reordered or
 * left over shows in an exact comparison. The fixture makes an instance; a test then gives it a
 * state, prepares it and plays. Vst3Host takes over where the announced maximum, the channel
 * counts or the position of a parameter change matters. On Linux, further tests open editors and
 * watch the host's run loop.
 */
#include "patch/PatchFormat.h"
#include "plugin/Editor.h"
#include "support/AllocationGuard.h"
#include "support/Gui.h"
#include "support/PluginRig.h"
#include "support/Products.h"
#include "support/Rig.h"
#include "support/Subprocess.h"
#include "units/comb/Description.h"
#include "units/gain/Description.h"
#include "units/pitch/Description.h"
#include "units/time/Description.h"

#include <gtest/gtest.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivstparameterchanges.h>

#if JUCE_LINUX
    #include <juce_events/native/juce_EventLoopInternal_linux.h>
#endif

namespace kiv::test
{
namespace
{
constexpr double sampleRate = 48000.0;

/** The built bundle, loaded as a host loads it. */
struct Vst3 : testing::Test
{
    // A fatal failure in here keeps the test body from running, so the tests may use the only type
    // and the instance without checking them again.
    void SetUp() override
    {
        format.findAllTypesForFile (types, getBuiltVst3().getFullPathName());
        ASSERT_EQ (types.size(), 1);
        instance = createInstance();
        ASSERT_NE (instance, nullptr);
    }

    std::unique_ptr<juce::AudioPluginInstance> createInstance()
    {
        return format.createInstanceFromDescription (*types[0], sampleRate, blockSize);
    }

    static void prepare (juce::AudioProcessor& processor, int maximumBlockSize)
    {
        // Released first, so that one instance can be prepared again and again, each time starting
        // without sound from the time before.
        processor.releaseResources();
        processor.prepareToPlay (sampleRate, maximumBlockSize);
    }

    // The framework's host wraps what the plug-in gives it in XML of its own.
    void setPluginState (const juce::MemoryBlock& bytes)
    {
        // The element names are the ones that JUCE's VST3 host looks for when it restores. The
        // text is in MemoryBlock's own base 64 form, which begins with the size, so it has to be
        // read back with the same class.
        juce::XmlElement wrapper ("VST3PluginState");
        wrapper.createNewChildElement ("IComponent")->addTextElement (bytes.toBase64Encoding());

        juce::MemoryBlock state;
        // Puts JUCE's header in front of the XML, without which the host would not recognise the
        // block as XML when it restores.
        juce::AudioProcessor::copyXmlToBinary (wrapper, state);
        restoreState (*instance, state);
    }

    juce::MemoryBlock getPluginState()
    {
        // The way back through the same wrapper: only the bytes that the plug-in itself gave are
        // returned, without the host's XML around them.
        const auto state = saveState (*instance);
        const auto wrapper = juce::AudioProcessor::getXmlFromBinary (state.getData(), int (state.getSize()));

        juce::MemoryBlock bytes;
        bytes.fromBase64Encoding (wrapper->getChildElementAllSubText ("IComponent", {}));
        return bytes;
    }

    juce::AudioProcessorParameter& getParameter (const juce::String& name) const
    {
        // The name has to be that of an existing parameter, as the search result is dereferenced
        // as found. Names are asked for with up to 99 characters, so that a long one is not cut
        // and missed.
        const auto& parameters = instance->getParameters();
        return **std::ranges::find_if (parameters, [&] (auto* parameter) { return parameter->getName (99) == name; });
    }

    /** What the plug-in's own interfaces call the parameter. */
    Steinberg::Vst::ParamID getParameterId (const juce::String& name) const
    {
        const auto& parameter = dynamic_cast<juce::HostedAudioProcessorParameter&> (getParameter (name));
        // The host gives the identifier as decimal text. It is an unsigned 32-bit number, which
        // can go up to 4294967295, so it is read as a 64-bit value; a signed 32-bit one ends at
        // 2147483647.
        return static_cast<Steinberg::Vst::ParamID> (parameter.getParameterID().getLargeIntValue());
    }

    // Members are destroyed from the last to the first, so the instance goes before the format
    // that made it.
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    std::unique_ptr<juce::AudioPluginInstance> instance;
    // 32768 samples, or 64 calls of 512. Several tests take only a first part of it, and each has
    // to keep its total within this length.
    const Samples input = generate (noise(), 32768);
};
} // namespace

TEST_F (Vst3, IsAStereoEffectThatTakesMidi)
{
    EXPECT_EQ (types[0]->name + "|" + types[0]->version + "|" + types[0]->category, "KIV Tools Ostinel|1.0.3|Fx");
    EXPECT_EQ (instance->getTotalNumInputChannels(), 2);
    EXPECT_EQ (instance->getTotalNumOutputChannels(), 2);
    EXPECT_TRUE (instance->acceptsMidi());
    // Compares addresses: the bypass that the host finds must be the very parameter of that name,
    // not just one like it.
    EXPECT_EQ (instance->getBypassParameter(), &getParameter ("Global bypass"));
}

namespace
{
// One less than the fixed block of 64 samples. Even when calls bring one sample each, the 64th
// completes a block whose first sample can then go out, 63 samples late.
constexpr int latency = 63;

#if JUCE_DEBUG
constexpr bool frameworkLogsAssertions = true;
#else
constexpr bool frameworkLogsAssertions = false;
#endif

Samples delayedByLatency (const Samples& input)
{
    // The result is as long as the input: 63 zeros come first and the last 63 samples of the input
    // drop out. Of 8192 samples, places 63 to 8191 hold the input's samples 0 to 8128. The input
    // must have at least 63 samples, or the range to copy would end before it begins.
    Samples expected (input.size(), 0.0f);
    std::copy (input.begin(), input.end() - latency, expected.begin() + latency);
    return expected;
}

std::vector<int> randomSizesUpTo (int maximum)
{
    // Seeded with the maximum, so that each maximum gives the same sizes in every run and a
    // failure can be repeated.
    juce::Random random (maximum);
    std::vector<int> sizes (101);
    // The upper bound of nextInt is exclusive, hence the added one: sizes run from 0 to the
    // maximum itself, so empty calls occur as well.
    std::ranges::generate (sizes, [&] { return random.nextInt (maximum + 1); });
    return sizes;
}
} // namespace

TEST_F (Vst3, AnEmptyPatchDelaysItsInputByExactlyTheReportedLatencyFromTheFirstBlock)
{
    const Samples blocks (input.begin(), input.begin() + 8192);

    for (const auto maximum : { 1, 16, 40, 50, 64, 96, 256, 441, 512 })
    {
        // The same instance goes through all the maximums, so sound left from the round before
        // would show among the first 63 samples, where zeros are expected.
        prepare (*instance, maximum);
        ASSERT_EQ (instance->getLatencySamples(), latency) << maximum;
        EXPECT_EQ (playInBlocks (*instance, blocks, randomSizesUpTo (maximum)), delayedByLatency (blocks)) << maximum;
    }
}

TEST_F (Vst3, BlocksLongerThanPreparedPassWholeAndInOrder)
{
    auto sizes = randomSizesUpTo (512);
    // The long calls come first, with empty ones between them. In slices of the prepared 512, a
    // call of 1024 makes two, one of 1000 makes 512 and 488, and one of 1537 makes three and a
    // last slice of a single sample.
    sizes.insert (sizes.begin(), { 0, 1024, 0, 2048, 1000, 4096, 1537 });

    prepare (*instance, 512);
    const Samples blocks (input.begin(), input.begin() + 20000);
    EXPECT_EQ (playInBlocks (*instance, blocks, sizes), delayedByLatency (blocks));
}

TEST_F (Vst3, ALongBlockGivesEachSliceItsOwnMidi)
{
    // Either mapping can lift the gain above its start at 0 dB, where an input of 1.0 comes out as
    // 1.0. The first output sample above 1.0 therefore marks where the message took effect.
    const juce::String patch (R"(<KIVTools>
        <input><PARAM id="gain" value="0" midi="2/note:60"/></input>
        <output><PARAM id="gain" value="0" midi="2/cc:7"/></output></KIVTools>)");

    // A note comes as an event and a controller as a parameter change; each acts from the start of its fixed block.
    for (const auto& [message, position] : { std::pair { juce::MidiMessage::controllerEvent (2, 7, 127), 1500 },
                                             { juce::MidiMessage::noteOn (2, 60, 1.0f), 700 } })
    {
        // A new instance for each message, since the gain raised by the first would otherwise
        // still be up when the second is played.
        instance = createInstance();
        setPluginState ({ patch.toRawUTF8(), patch.getNumBytesAsUTF8() });
        prepare (*instance, 512);

        juce::MidiBuffer midi;
        midi.addEvent (message, position);
        const auto output = playInBlocks (*instance, Samples (2048, 1.0f), { 2048 }, midi);

        const auto louderFrom =
            std::ranges::find_if (output, [] (float sample) { return sample > 1.0f; }) - output.begin();
        // Integer division finds the start of the fixed block: 1500 / 64 is 23, so the block
        // starts at 1472 and the rise must come from 1535 up to 1598. For 700 the block starts at
        // 640 and the rise must come from 703 up to 766. If nothing gets louder, louderFrom is
        // 2048 and the upper check fails.
        const auto blockStart = position / blockSize * blockSize;
        EXPECT_GE (louderFrom, blockStart + latency) << position;
        EXPECT_LT (louderFrom, blockStart + latency + blockSize) << position;
    }
}

TEST_F (Vst3, LongCallsWithMidiAndParameterChangesAllocateNothing)
{
    const juce::String patch (R"(<KIVTools>
        <input><PARAM id="gain" value="0" automation="64"/></input>
        <output><PARAM id="gain" value="0" midi="2/cc:7"/></output></KIVTools>)");
    setPluginState ({ patch.toRawUTF8(), patch.getNumBytesAsUTF8() });
    prepare (*instance, 512);

    // The prepared size too, so that a failure tells the framework's own path from the sliced one.
    for (const auto size : { 512, 2048, 1537, 4096 })
    {
        juce::AudioBuffer<float> buffer (2, size);
        juce::MidiBuffer midi;
        // Room is made before the guarded call, so that filling the buffer does not have to grow
        // it.
        midi.ensureSize (2048);

        for (int call = 0; call < 3; ++call)
        {
            buffer.clear();
            midi.clear();

            // The values run from 40 in the first call to 99 in the third and none repeats, so
            // each message really moves the gain. The events are spread evenly over the call: at
            // 2048 samples, the last one falls at 1945.
            for (int event = 0; event < 20; ++event)
                midi.addEvent (juce::MidiMessage::controllerEvent (2, 7, 40 + call * 20 + event), event * size / 20);

            getParameter ("Automation 64").setValue (static_cast<float> (call) / 3.0f);
            // Made after the buffers are filled and the parameter is set, and gone at the end of
            // the loop body, so that it covers processBlock alone.
            const AllocationGuard guard;
            instance->processBlock (buffer, midi);
        }
    }
}

namespace
{
namespace vst = Steinberg::Vst;

/** What a host hands over in one call for one parameter: its new values, each at a sample of the call. */
struct OneParameterChanges final : vst::IParameterChanges, vst::IParamValueQueue
{
    OneParameterChanges (vst::ParamID parameter, std::vector<std::pair<Steinberg::int32, double>> changes)
        : id (parameter), points (std::move (changes))
    {
    }

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID, void** object) override
    {
        *object = nullptr;
        return Steinberg::kNoInterface;
    }

    // Owned by the test, which outlives every call.
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    Steinberg::int32 PLUGIN_API getParameterCount() override { return 1; }
    vst::IParamValueQueue* PLUGIN_API getParameterData (Steinberg::int32 index) override
    {
        // The object is both the list of changed parameters and the queue of its only entry, so
        // for index 0 it gives itself.
        return index == 0 ? this : nullptr;
    }
    vst::IParamValueQueue* PLUGIN_API addParameterData (const vst::ParamID&, Steinberg::int32&) override
    {
        // The changes are input only: the plug-in may read them, but not add parameters or, below,
        // points.
        return nullptr;
    }

    vst::ParamID PLUGIN_API getParameterId() override { return id; }
    Steinberg::int32 PLUGIN_API getPointCount() override { return static_cast<Steinberg::int32> (points.size()); }

    Steinberg::tresult PLUGIN_API getPoint (Steinberg::int32 index, Steinberg::int32& offset,
                                            vst::ParamValue& value) override
    {
        if (index < 0 || index >= getPointCount())
            return Steinberg::kResultFalse;

        // Writes both references at once: the first of the pair is the sample in the call, the
        // second the value.
        std::tie (offset, value) = points[static_cast<size_t> (index)];
        return Steinberg::kResultTrue;
    }

    Steinberg::tresult PLUGIN_API addPoint (Steinberg::int32, vst::ParamValue, Steinberg::int32&) override
    {
        return Steinberg::kResultFalse;
    }

    vst::ParamID id;
    std::vector<std::pair<Steinberg::int32, double>> points;
};

/** The plug-in's own processing interface, past the framework's host. The caller releases it. */
vst::IAudioProcessor* getVst3Processor (juce::AudioPluginInstance& instance)
{
    struct : juce::ExtensionsVisitor
    {
        // Called back during getExtensions if the instance is a VST3 plug-in; for another format
        // the pointer stays null. It is borrowed, so nothing here releases it.
        void visitVST3Client (const VST3Client& client) override { component = client.getIComponentPtr(); }
        vst::IComponent* component = nullptr;
    } visitor;

    instance.getExtensions (visitor);
    vst::IAudioProcessor* processor = nullptr;

    // A successful query adds a reference, which is the one that the caller has to give back. If
    // it fails, or there is no component, the result is null.
    if (visitor.component != nullptr)
        visitor.component->queryInterface (vst::IAudioProcessor::iid, reinterpret_cast<void**> (&processor));

    return processor;
}

/** A host that drives the plug-in through its own interfaces: it announces its maximum itself, may hand over buses
    with other channel counts than the plug-in's, and changes a parameter at a sample of a call.
*/
struct Vst3Host
{
    // The offset counts from the start of the call. The value is normalised, as VST3 parameters
    // are, so 1.0 is the top of the range and, for the bypass, means on.
    struct Change
    {
        vst::ParamID parameter;
        Steinberg::int32 offset;
        double value;
    };

    explicit Vst3Host (juce::AudioPluginInstance& plugin)
    {
        struct : juce::ExtensionsVisitor
        {
            void visitVST3Client (const VST3Client& client) override { found = client.getIComponentPtr(); }
            vst::IComponent* found = nullptr;
        } visitor;

        plugin.getExtensions (visitor);
        component = visitor.found;
        processor = getVst3Processor (plugin);
    }

    ~Vst3Host()
    {
        // Gives back the reference from getVst3Processor. This reaches into the plug-in, so the
        // host object must go before the instance it was made from; the tests make it inside the
        // scope where the instance stays the same.
        if (processor != nullptr)
            processor->release();
    }

    void start (int announcedMaximum)
    {
        // The order follows the VST3 life cycle: the setup and the buses are settled before the
        // component becomes active, and processing is switched on last.
        vst::ProcessSetup setup { vst::kRealtime, vst::kSample32, announcedMaximum, sampleRate };
        processor->setupProcessing (setup);
        component->activateBus (vst::kAudio, vst::kInput, 0, true);
        component->activateBus (vst::kAudio, vst::kOutput, 0, true);
        component->setActive (true);
        processor->setProcessing (true);
    }

    /** One call with the same input on every input channel; gives back every output channel. */
    Audio play (SampleSpan input, std::optional<Change> change = {}, int numInputs = 2, int numOutputs = 2)
    {
        Audio inputs (static_cast<size_t> (numInputs), Samples (input.begin(), input.end()));
        // Filled with 0.5 rather than zeros, so that a channel the plug-in never writes cannot
        // pass for one that it silenced.
        Audio outputs (static_cast<size_t> (numOutputs), Samples (input.size(), 0.5f));
        // The pointers are collected only once the channels have their final size, because
        // resizing a channel could move its samples.
        std::vector<float*> inputPointers, outputPointers;
        std::ranges::transform (inputs, std::back_inserter (inputPointers),
                                [] (auto& channel) { return channel.data(); });
        std::ranges::transform (outputs, std::back_inserter (outputPointers),
                                [] (auto& channel) { return channel.data(); });

        vst::AudioBusBuffers inputBus, outputBus;
        inputBus.numChannels = numInputs;
        inputBus.channelBuffers32 = inputPointers.data();
        outputBus.numChannels = numOutputs;
        outputBus.channelBuffers32 = outputPointers.data();

        // Declared out here, because the plug-in reads the changes through a pointer until process
        // returns.
        std::optional<OneParameterChanges> changes;

        if (change)
            changes.emplace (change->parameter, std::vector { std::pair { change->offset, change->value } });

        vst::ProcessData call;
        call.processMode = vst::kRealtime;
        call.symbolicSampleSize = vst::kSample32;
        call.numSamples = static_cast<Steinberg::int32> (input.size());
        // One bus each way whatever the channel count; only the number of channels within a bus
        // varies.
        call.numInputs = call.numOutputs = 1;
        call.inputs = &inputBus;
        call.outputs = &outputBus;
        call.inputParameterChanges = changes ? &*changes : nullptr;

        std::optional<AllocationGuard> guard;

        if (guardsAllocations)
            guard.emplace();

        const auto result = processor->process (call);
        // Ended before the check and the return, whose own allocations are not the plug-in's and
        // must not count.
        guard.reset();
        EXPECT_EQ (result, Steinberg::kResultTrue);
        return outputs;
    }

    vst::IComponent* component = nullptr;
    vst::IAudioProcessor* processor = nullptr;
    bool guardsAllocations = false;
};
} // namespace

TEST_F (Vst3, ALongBlockTakesEachParameterChangeInTheSliceWhereItFalls)
{
    const juce::String patch (R"(<KIVTools><input><PARAM id="gain" value="0" automation="64"/></input></KIVTools>)");
    setPluginState ({ patch.toRawUTF8(), patch.getNumBytesAsUTF8() });
    prepare (*instance, 512);

    const auto& slot = dynamic_cast<juce::HostedAudioProcessorParameter&> (getParameter ("Automation 64"));
    // One change at sample 1500 of a call of 2048, to the top of the slot's range. The input gain
    // follows the slot and so rises above 0 dB.
    OneParameterChanges changes (static_cast<vst::ParamID> (slot.getParameterID().getLargeIntValue()),
                                 { { 1500, 1.0 } });

    // The framework's host gives every parameter change the call's first sample, so the call is made here.
    auto* processor = getVst3Processor (*instance);
    ASSERT_NE (processor, nullptr);

    Samples left (2048, 1.0f), right (2048, 1.0f);
    std::array channels { left.data(), right.data() };
    vst::AudioBusBuffers bus;
    bus.numChannels = 2;
    bus.channelBuffers32 = channels.data();

    vst::ProcessData call;
    // The mode and the sample format keep the defaults of ProcessData, which are realtime and
    // 32-bit.
    call.numSamples = 2048;
    call.numInputs = call.numOutputs = 1;
    // Input and output share one bus, so the call works in place and left holds the output
    // afterwards.
    call.inputs = call.outputs = &bus;
    call.inputParameterChanges = &changes;
    EXPECT_EQ (processor->process (call), Steinberg::kResultTrue);
    processor->release();

    // The slice of 1024 to 1535 takes the change from its start.
    const auto louderFrom = std::ranges::find_if (left, [] (float sample) { return sample > 1.0f; }) - left.begin();
    // The change at 1500 belongs to the third slice of 512, since 1500 / 512 * 512 is 1024. The
    // rise must come from 1087 up to 1150; had the fixed block of 64 decided, as it does for MIDI,
    // it would come no earlier than 1535.
    EXPECT_GE (louderFrom, 1024 + latency);
    EXPECT_LT (louderFrom, 1024 + latency + blockSize);
}

TEST_F (Vst3, WhenProcessingStopsAndStartsAgainNothingFromBeforeComesOut)
{
    prepare (*instance, 512);
    const Samples before (input.begin(), input.begin() + 2048), after (input.begin() + 2048, input.begin() + 4096);
    // When this ends, the last 63 samples have gone in but not come out.
    playInBlocks (*instance, before, { 300 });

    auto* processor = getVst3Processor (*instance);
    ASSERT_NE (processor, nullptr);
    // Stopping and starting must drop the 63 samples still held; if it did not, they would stand
    // where the expected output begins with zeros.
    processor->setProcessing (false);
    processor->setProcessing (true);
    processor->release();

    EXPECT_EQ (playInBlocks (*instance, after, { 100, 2048 }), delayedByLatency (after));
}

TEST_F (Vst3, TheBypassKeepsTheLatencyAndGoesOnWithoutAGapWhereverTheHostSwitchesIt)
{
    constexpr int maximum = 512;
    Rig author;
    // Built with a rig in this process and handed over as an encoded patch, so that the plug-in's
    // output differs from its input and bypassed samples can be told from processed ones.
    author.addUnit (gain::ids::type, { { gain::ids::gain, -12.0f } });

    for (const auto withUnit : { false, true })
    {
        instance = createInstance();

        if (withUnit)
            setPluginState (common::encodePatch (author.processor.getState()));

        const auto bypassId = getParameterId ("Global bypass");

        Vst3Host host (*instance);
        host.start (maximum);

        // Where the framework has assertions, it logs one for a call of no samples, whose channels are missing, and the
        // log allocates.
        host.guardsAllocations = ! frameworkLogsAssertions;

        // A call takes the host's last change from its start, or, in slices of the maximum, from the slice where the
        // change falls.
        juce::Random random (withUnit ? 2 : 1);
        Samples output;
        std::vector<bool> isBypassed;
        auto bypass = false;

        while (output.size() < 20000)
        {
            // One call in five or so is drawn from 0 to 1535 samples and may be longer than the
            // maximum; the others have 0 to 512. The loop starts its last call below 20000, so the
            // total stays below 21535 and within the input.
            const auto size = random.nextInt (random.nextInt (5) == 0 ? 3 * maximum : maximum + 1);
            const SampleSpan call (input.data() + output.size(), static_cast<size_t> (size));
            std::optional<Vst3Host::Change> change;
            auto changeAt = 0;

            if (random.nextInt (3) == 0)
            {
                bypass = ! bypass;
                // nextInt needs a range of at least one, so for an empty call the size is raised
                // to 1 and the change falls at 0.
                change = Vst3Host::Change { bypassId, random.nextInt (std::max (size, 1)), bypass ? 1.0 : 0.0 };
                // In a call of 1300 samples, a change at 700 counts from 700 / 512 * 512, which is
                // 512. In a call of up to 512 samples it counts from 0, wherever it falls.
                changeAt = size > maximum ? change->offset / maximum * maximum : 0;
            }

            const auto played = host.play (call, change)[0];
            output.insert (output.end(), played.begin(), played.end());

            // Before the change the opposite of the new value still holds. Without a change,
            // changeAt is 0 and the whole call gets the value as it stands.
            for (auto sample = 0; sample < size; ++sample)
                isBypassed.push_back (sample < changeAt ? ! bypass : bypass);
        }

        const auto expected = delayedByLatency (Samples (input.begin(), input.begin() + std::ssize (output)));

        // With an empty patch, dry and processed sound are the same, so every sample can be
        // compared, across each switch too.
        if (! withUnit)
        {
            EXPECT_EQ (output, expected);
            continue;
        }

        // Until the engine's output is due after a bypass, what the bypass held back comes out.
        auto numDry = 0, numWrong = 0, numProcessed = 0;

        // Starts above the latency, as if no bypass had just ended, so that the first samples
        // count as processed.
        for (size_t sample = 0, sinceBypass = latency + 1; sample < output.size(); ++sample)
        {
            // Zero while bypassed, then 1, 2 and so on. The 63 samples after a bypass still count
            // as dry, and the 64th is the first expected from the engine.
            sinceBypass = isBypassed[sample] ? 0 : sinceBypass + 1;

            if (sinceBypass <= latency)
            {
                ++numDry;
                numWrong += output[sample] != expected[sample] ? 1 : 0;
            }
            else
                numProcessed += output[sample] != expected[sample] ? 1 : 0;
        }

        EXPECT_EQ (numWrong, 0) << "of " << numDry;
        // Without these two, the check for wrong samples could pass on a run that hardly ever was
        // bypassed, or in which the unit never changed the sound.
        EXPECT_GT (numDry, 5000);
        EXPECT_GT (numProcessed, 5000);
    }
}

TEST_F (Vst3, AHostThatAnnouncesNoMaximumMayHandOverCallsOfAnyLength)
{
    Vst3Host host (*instance);
    // A maximum of 0 gives the plug-in no length to prepare for, yet the calls that follow go up
    // to 4096 samples.
    host.start (0);

    auto sizes = randomSizesUpTo (4096);
    sizes.insert (sizes.begin(), { 512, 0, 1, 1024, 4096, 1025 });
    Samples output;

    // Stops while there is still room for the longest call, 4096 samples, so that the part taken
    // from the input never runs past its end.
    for (size_t call = 0; output.size() + 4096 <= input.size() && call < sizes.size(); ++call)
    {
        const auto played =
            host.play (SampleSpan (input).subspan (output.size(), static_cast<size_t> (sizes[call])))[0];
        output.insert (output.end(), played.begin(), played.end());
    }

    EXPECT_EQ (output, delayedByLatency (Samples (input.begin(), input.begin() + std::ssize (output))));
}

TEST_F (Vst3, LongCallsAllocateNothingWhateverChannelsTheHostsBusesCarry)
{
    Vst3Host host (*instance);
    host.start (512);

    // More input channels than the plug-in's are left unheard; more output channels are a layout that the framework
    // refuses, and silences.
    for (const auto& [numInputs, numOutputs] : { std::pair { 2, 2 }, { 5, 2 }, { 2, 5 } })
    {
        // Where the framework has assertions, it logs one for a layout unlike the plug-in's, and the log allocates.
        host.guardsAllocations = ! frameworkLogsAssertions || numInputs + numOutputs == 4;

        // Four whole slices of 512, and three with a single sample left over.
        for (const auto size : { 2048, 1537 })
        {
            const auto outputs =
                host.play (SampleSpan (input).first (static_cast<size_t> (size)), {}, numInputs, numOutputs);

            for (const auto& channel : outputs)
            {
                // The peak must be exactly zero on all five channels, which needs each of them to
                // be written, since play fills them with 0.5 beforehand.
                if (numOutputs > 2)
                    EXPECT_EQ (peak (channel), 0.0f) << numInputs << " in, " << numOutputs << " out, " << size;
                else
                    EXPECT_GT (rms (channel), 0.1f) << numInputs << " in, " << numOutputs << " out, " << size;
            }
        }
    }
}

TEST_F (Vst3, AfterEveryKindOfPauseNothingFromBeforeComesOutOfTheUnits)
{
    // Each chain holds sound of its own after the input stops: a delay's feedback and a room, a comb's tail, a pitch
    // shifter's recording.
    const std::vector<std::pair<const char*, std::function<void (Rig&)>>> chains {
        { "delay and gain",
          [] (Rig& author)
          {
              author.addUnit (time::ids::type, { { time::ids::mix, 1.0f },
                                                 { time::ids::active[0], 1.0f },
                                                 { time::ids::delay[0], 0.1f },
                                                 { time::ids::cutoff[0], 84.0f },
                                                 { time::ids::feedback, 0.9f } });
              author.addUnit (gain::ids::type, { { gain::ids::gain, -6.0f }, { gain::ids::distance, 0.8f } });
          } },
        { "comb",
          [] (Rig& author)
          {
              author.addUnit (comb::ids::type, { { comb::ids::mix, 1.0f },
                                                 { comb::ids::active[0], 1.0f },
                                                 { comb::ids::pitch[0], 45.0f },
                                                 { comb::ids::decay[0], 10.0f } });
          } },
        { "pitch",
          [] (Rig& author)
          {
              author.addUnit (pitch::ids::type, { { pitch::ids::mix, 1.0f },
                                                  { pitch::ids::active[0], 1.0f },
                                                  { pitch::ids::delay[0], 0.5f },
                                                  { pitch::ids::feedback, 0.5f } });
          } },
    };

    // As long as the announced maximum, so one call of it is a single slice.
    const Samples silence (512, 0.0f);

    // Each gives the change, if any, with which the host goes on after the pause.
    using Pause = std::function<std::optional<Vst3Host::Change> (Vst3Host&, vst::ParamID bypass)>;
    const std::vector<std::pair<const char*, Pause>> pauses {
        { "setProcessing",
          [] (Vst3Host& host, vst::ParamID)
          {
              // Processing stops and starts while the component stays active, which makes this the
              // lightest of the pauses.
              host.processor->setProcessing (false);
              host.processor->setProcessing (true);
              return std::nullopt;
          } },
        { "setActive",
          [] (Vst3Host& host, vst::ParamID)
          {
              host.component->setActive (false);
              host.component->setActive (true);
              return std::nullopt;
          } },
        { "release",
          [this] (Vst3Host&, vst::ParamID)
          {
              // This goes through JUCE's host instead of the interfaces, and prepares with the
              // same rate and maximum that start announced.
              instance->releaseResources();
              instance->prepareToPlay (sampleRate, 512);
              return std::nullopt;
          } },
        { "global bypass",
          [&] (Vst3Host& host, vst::ParamID bypass)
          {
              // Only silence goes in while the bypass is on, for 1024 samples in all. Whatever
              // sounds once it ends can only be what the units kept from before.
              host.play (silence, Vst3Host::Change { bypass, 100, 1.0 });
              host.play (silence);
              return Vst3Host::Change { bypass, 0, 0.0 };
          } },
        { "setProcessing while bypassed",
          [&] (Vst3Host& host, vst::ParamID bypass)
          {
              // What the bypass holds back of the input is from before too.
              host.play (SampleSpan (input).first (512), Vst3Host::Change { bypass, 0, 1.0 });
              host.processor->setProcessing (false);
              host.processor->setProcessing (true);
              // The call that takes this has 512 samples, no more than the maximum, so the bypass
              // ends at its start although the offset is 100.
              return Vst3Host::Change { bypass, 100, 0.0 };
          } },
    };

    for (const auto& [chain, build] : chains)
    {
        Rig author;
        build (author);
        const auto patch = common::encodePatch (author.processor.getState());

        for (const auto& [name, pause] : pauses)
        {
            SCOPED_TRACE (testing::Message() << chain << ", " << name);
            // Every pause gets a new instance, so what one leaves behind cannot reach the next.
            // The host of the round before is gone by now.
            instance = createInstance();
            setPluginState (patch);
            const auto bypassId = getParameterId ("Global bypass");

            Vst3Host host (*instance);
            host.start (512);
            // On in every build: all calls here have 512 samples and two channels each way, so the
            // framework has no assertion to log.
            host.guardsAllocations = true;

            for (size_t start = 0; start + 512 <= input.size(); start += 512)
                host.play (SampleSpan (input).subspan (start, 512));

            // Silence is already going in, so this sound is the units' own. Without it, the zeros
            // expected after the pause would prove nothing.
            EXPECT_GT (peak (host.play (silence)[0]), 0.01f) << "the units ring";

            auto resume = pause (host, bypassId);
            auto numFromBefore = 0;
            auto loudest = 0.0f;

            // A hundred calls of 512 samples are 51200, a little over a second at 48 kHz, so an
            // echo that returns late is caught too. The exchange hands the change to the first
            // call only and no change to the others.
            for (int call = 0; call < 100; ++call)
                for (const auto& channel : host.play (silence, std::exchange (resume, std::nullopt)))
                {
                    // Compared with zero exactly: even a remainder too quiet to hear means that
                    // something was kept.
                    numFromBefore += static_cast<int> (
                        std::ranges::count_if (channel, [] (float sample) { return sample != 0.0f; }));
                    loudest = std::max (loudest, peak (channel));
                }

            EXPECT_EQ (numFromBefore, 0) << "as loud as " << loudest;
        }
    }
}

TEST_F (Vst3, BlocksOfVaryingSizeLoseAndReorderNothing)
{
    prepare (*instance, 512);
    auto output = playInBlocks (*instance, input, { 512, 1, 17, 300, 64, 63, 65, 2, 511, 128, 33 });

    // Takes out the zeros of the latency wherever they stand. What remains must be the beginning
    // of the input in its order, which relies on the noise having no sample of exactly zero.
    std::erase (output, 0.0f);
    // At most 1023 samples may be missing at the end, so at least 31745 of the 32768 must have
    // come out.
    EXPECT_GT (output.size(), input.size() - 1024);
    EXPECT_TRUE (std::equal (output.begin(), output.end(), input.begin()));
}

TEST_F (Vst3, AStateSoundsTheSameInAnotherInstance)
{
    Rig author;
    auto& unit = author.addUnit ("KIVGain", { { "gain", -12.0f }, { "muffle", 0.7f }, { "echo", 0.4f } });
    Rig::wire (author.addSource ("KIVControl", { { "amp", -0.5f } }), unit, "trim", 0.3f);

    setPluginState (common::encodePatch (author.processor.getState()));
    const auto other = createInstance();
    // The state is taken from the first instance, not from the author, so it has passed through
    // the plug-in's own loading and saving once.
    restoreState (*other, saveState (*instance));

    prepare (*instance, 128);
    prepare (*other, 128);
    const auto output = playInBlocks (*instance, input, { 128 });
    // Both instances got the same input in the same blocks, so their outputs must agree to the
    // last bit.
    EXPECT_TRUE (output == playInBlocks (*other, input, { 128 }));

    const auto original = author.render ({ input, input })[0];
    // The rig's output serves as a reference for level only, within one percent. Just the last
    // 8192 samples count, when the start has long passed.
    EXPECT_NEAR (rms (std::span (output).last (8192)) / rms (std::span (original).last (8192)), 1.0f, 0.01f);
}

TEST_F (Vst3, ABadStateComesBackByteForByte)
{
    // The 13 bytes include a zero as the second one, so the length has to be given; as a C string
    // the block would end after one byte.
    const juce::MemoryBlock bad ("\x01\0<KIVTools \xff", 13);
    setPluginState (bad);
    const auto returned = getPluginState();

    // The framework's wrapper may append a note of its own, and takes it off again when it restores.
    ASSERT_GE (returned.getSize(), bad.getSize());
    // Only the first 13 bytes are compared, so a note after them does no harm. The size was
    // checked before, so the comparison stays within the returned block.
    EXPECT_TRUE (bad.matches (returned.getData(), bad.getSize()));
    setPluginState (returned);
    // Had the note stayed in the state, the second round would add another and the sizes would
    // differ.
    EXPECT_TRUE (getPluginState() == returned);
}

TEST_F (Vst3, ASlotAControllerAndTheBypassReachTheSound)
{
    const juce::String patch (R"(<KIVTools>
        <input><PARAM id="gain" value="0" automation="64"/></input>
        <output><PARAM id="gain" value="0" midi="2/cc:7"/></output></KIVTools>)");
    setPluginState ({ patch.toRawUTF8(), patch.getNumBytesAsUTF8() });
    prepare (*instance, 128);

    // Plays 32768 samples of 1.0 and looks at the last one, by which time a gradual change of gain
    // has arrived. An untouched 1.0 reads as 0 dB.
    const auto settledDecibels = [this] (const juce::MidiBuffer& midi = {})
    { return juce::Decibels::gainToDecibels (playInBlocks (*instance, Samples (32768, 1.0f), { 128 }, midi).back()); };

    EXPECT_EQ (settledDecibels(), 0.0f);

    getParameter ("Automation 64").setValue (1.0f);
    EXPECT_NEAR (settledDecibels(), 12.0f, 0.01f);
    // The slot's 12 dB at the input are still there, and the controller adds another 12 at the
    // output, which makes 24. The bypass below must bring the level back to 0 with both still
    // raised.
    EXPECT_NEAR (settledDecibels (juce::MidiBuffer (juce::MidiMessage::controllerEvent (2, 7, 127))), 24.0f, 0.01f);

    getParameter ("Global bypass").setValue (1.0f);
    EXPECT_EQ (settledDecibels(), 0.0f);
}

namespace
{
/** Plays through the plug-in's own interfaces in blocks of 64 as a host that keeps the two channels of each bus
    would, whatever arrangement it asked for, and returns the first output channel.
*/
Samples playAsAHostWithTwoChannels (Steinberg::Vst::IComponent& component, Steinberg::Vst::IAudioProcessor& processor,
                                    const Samples& input)
{
    using namespace Steinberg::Vst;

    ProcessSetup setup { kRealtime, kSample32, blockSize, sampleRate };
    processor.setupProcessing (setup);
    component.setActive (true);
    processor.setProcessing (true);

    Samples output;

    // Steps by whole blocks until it meets the end exactly, so the length of the input must be a
    // multiple of 64; the 2048 samples used here make 32 blocks.
    for (auto start = input.begin(); start != input.end(); start += blockSize)
    {
        Samples first (start, start + blockSize), second = first, firstOut (blockSize), secondOut (blockSize);
        std::array inputs { first.data(), second.data() }, outputs { firstOut.data(), secondOut.data() };
        AudioBusBuffers inputBus, outputBus;
        inputBus.numChannels = outputBus.numChannels = 2;
        inputBus.channelBuffers32 = inputs.data();
        outputBus.channelBuffers32 = outputs.data();

        ProcessData data;
        data.processMode = kRealtime;
        data.symbolicSampleSize = kSample32;
        data.numSamples = blockSize;
        data.numInputs = data.numOutputs = 1;
        data.inputs = &inputBus;
        data.outputs = &outputBus;
        processor.process (data);
        output.insert (output.end(), firstOut.begin(), firstOut.end());
    }

    // Leaves the component inactive in the end, since VST3 lets a host ask for another arrangement
    // only in that state.
    processor.setProcessing (false);
    component.setActive (false);
    return output;
}
} // namespace

TEST_F (Vst3, RefusesTheArrangementsOfAMonoTrackInWhichItWouldFallSilent)
{
    using namespace Steinberg::Vst;

    struct ComponentFinder : juce::ExtensionsVisitor
    {
        void visitVST3Client (const VST3Client& client) override { component = client.getIComponentPtr(); }

        IComponent* component = nullptr;
    } finder;

    // The framework's host may hold the component active, and the arrangements below can only be
    // asked for while it is not.
    instance->releaseResources();
    instance->getExtensions (finder);
    ASSERT_NE (finder.component, nullptr);
    auto& component = *finder.component;
    IAudioProcessor* processor = nullptr;
    ASSERT_EQ (component.queryInterface (IAudioProcessor_iid, reinterpret_cast<void**> (&processor)),
               Steinberg::kResultOk);

    const Samples blocks (input.begin(), input.begin() + 2048);

    // A mono track asks for one channel in and one out, or two out. One out is refused: the host that asked goes on
    // handing over two.
    for (auto [in, out, accepted] : { std::tuple { SpeakerArr::kMono, SpeakerArr::kMono, false },
                                      { SpeakerArr::kMono, SpeakerArr::kStereo, true },
                                      { SpeakerArr::kStereo, SpeakerArr::kMono, false },
                                      { SpeakerArr::kStereo, SpeakerArr::kStereo, true } })
    {
        component.activateBus (kAudio, kInput, 0, true);
        component.activateBus (kAudio, kOutput, 0, true);
        // A refusal has to be reported, not just ignored, as the answer is all that the host
        // learns from this call.
        EXPECT_EQ (processor->setBusArrangements (&in, 1, &out, 1),
                   accepted ? Steinberg::kResultTrue : Steinberg::kResultFalse)
            << in << " to " << out;

        // Starts as the empty arrangement, so that a query which writes nothing cannot pass for
        // stereo.
        SpeakerArrangement outputArrangement = 0;
        processor->getBusArrangement (kOutput, 0, outputArrangement);
        EXPECT_EQ (outputArrangement, SpeakerArr::kStereo) << in << " to " << out;

        // Played after refusals as well, because a host may carry on with two channels. The exact
        // comparison also shows that nothing is left from the arrangement before.
        EXPECT_EQ (playAsAHostWithTwoChannels (component, *processor, blocks), delayedByLatency (blocks))
            << in << " to " << out;
    }

    // Gives back the reference that queryInterface added; the component was only borrowed from the
    // visitor.
    processor->release();
}

#if JUCE_LINUX
namespace
{
std::unique_ptr<juce::AudioProcessorEditor> openEditor (juce::AudioProcessor& processor, int x)
{
    // The caller owns the editor and must let it go before the processor. While one is open, JUCE
    // gives the same editor again instead of a new one.
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
    editor->setTopLeftPosition (x, 0);
    editor->addToDesktop (0);
    editor->setVisible (true);
    return editor;
}

/** Whether the screen comes to show, where the hosted editor is, what an editor of this process draws for the state.
    The plug-in has a copy of the framework to itself, so its components cannot be looked at.
*/
bool comesToShow (juce::Component& hosted, const juce::MemoryBlock& state)
{
    PluginRig rig;
    restoreState (rig.processor, state);
    plugin::Editor twin (rig.processor);
    // The same size gives the same layout, so the two pictures can be compared pixel by pixel.
    twin.setSize (hosted.getWidth(), hosted.getHeight());
    const auto expected = takePicture (twin);

    const TemporaryFolder folder;
    const auto file = folder.getChildFile ("screen.png");

    // Tried again and again with messages handled in between, because the hosted editor needs them
    // to paint and may not be up to date at the first picture.
    return pumpUntil (
        [&]
        {
            Subprocess::run ({ "import", "-silent", "-window", "root", "PNG24:" + file.getFullPathName() });
            // The picture shows the whole root window and is cut to the editor's place, so nothing
            // may cover the editor there.
            const auto seen = juce::ImageFileFormat::loadFrom (file).getClippedImage (hosted.getScreenBounds());
            int numDifferent = 0;

            // Only green is compared, and a difference of up to 8 is let pass. Fewer than one
            // pixel in a hundred may differ more: at 900 by 600, fewer than 5400.
            for (int y = 0; y < expected.getHeight(); ++y)
                for (int x = 0; x < expected.getWidth(); ++x)
                    if (std::abs (seen.getPixelAt (x, y).getGreen() - expected.getPixelAt (x, y).getGreen()) > 8)
                        ++numDifferent;

            return numDifferent < expected.getWidth() * expected.getHeight() / 100;
        });
}
} // namespace

TEST_F (Vst3, TwoEditorsOpenResizeCloseAndReopenWhileAudioRuns)
{
    const auto other = createInstance();
    prepare (*instance, blockSize);
    prepare (*other, blockSize);

    std::atomic<bool> playing { true };
    std::thread audio (
        [&]
        {
            // Played over and over, the block comes back a latency late: from its second sample on.
            const Samples block (input.begin(), input.begin() + blockSize);
            // Being 63 late in a block of 64 is the same as being one early: the output holds
            // samples 1 to 63 of the block, then sample 0 of the next round.
            Samples late (block.begin() + 1, block.end());
            late.push_back (block.front());

            // The first output of each instance begins with the zeros of the latency instead of an
            // earlier round, so it is played without a check.
            for (auto* processor : { instance.get(), other.get() })
                playInBlocks (*processor, block, { blockSize });

            for (; playing; juce::Thread::sleep (1))
                for (auto* processor : { instance.get(), other.get() })
                    EXPECT_TRUE (playInBlocks (*processor, block, { blockSize }) == late);
        });

    auto first = openEditor (*instance, 0), second = openEditor (*other, 950);
    EXPECT_EQ (first->getWidth(), 1200);
    // At 900 wide, the first editor ends before the second one's left edge at 950. At its initial
    // 1200 it would share screen space with it and spoil the pictures.
    first->setSize (900, 600);
    second->setSize (700, 500);
    EXPECT_TRUE (comesToShow (*first, {}));
    EXPECT_TRUE (comesToShow (*second, {}));

    // Closed before it is opened again, so that a new editor is made; its size of 900 by 600 must
    // then come from what the processor kept.
    first.reset();
    first = openEditor (*instance, 0);
    EXPECT_EQ (first->getLocalBounds(), juce::Rectangle (900, 600));
    second.reset();
    EXPECT_TRUE (comesToShow (*first, {}));

    // The thread uses both instances, so it has to end before they are destroyed.
    playing = false;
    audio.join();
}

TEST_F (Vst3, TheEditorShowsABadStateUntilAGoodOneLoads)
{
    prepare (*instance, blockSize);
    const auto good = getPluginState();
    const juce::MemoryBlock bad ("damaged", 7);
    const auto editor = openEditor (*instance, 0);

    setPluginState (bad);
    // The editor to compare with is given the same damaged bytes and so shows the same error. The
    // good state must then take that error off the screen again.
    EXPECT_TRUE (comesToShow (*editor, bad));
    setPluginState (good);
    EXPECT_TRUE (comesToShow (*editor, good));
}

namespace
{
/** Counts the changes to the descriptors that this process's message loop watches, among them those that a hosted
    plug-in registers with the host's run loop. */
struct RunLoopWatch final : juce::LinuxEventLoopInternal::Listener
{
    RunLoopWatch() { juce::LinuxEventLoopInternal::registerLinuxEventLoopListener (*this); }
    ~RunLoopWatch() override { juce::LinuxEventLoopInternal::deregisterLinuxEventLoopListener (*this); }

    void fdCallbacksChanged() override { ++numChanges; }

    int numChanges = 0;
};

/** As a validator runs a step: in a message of the host's loop, which waits in a loop of its own. */
void runInAMessage (const std::function<void()>& step)
{
    bool done = false;
    // The step runs later, when pumpUntil handles the message, on this same thread. A step that
    // pumps messages itself thus runs a loop inside a loop. It is held by reference, which works
    // because this function waits for it.
    juce::MessageManager::callAsync (
        [&]
        {
            step();
            done = true;
        });
    ASSERT_TRUE (pumpUntil ([&] { return done; }));
}
} // namespace

TEST_F (Vst3, AnEditorThatComesAndGoesLeavesTheHostsRunLoopAsItWas)
{
    using namespace std::chrono_literals;
    // One editor comes and goes before the count starts, so that what is set up only once, at the
    // first opening, does not count as a change.
    openEditor (*instance, 0).reset();
    pumpFor (20ms);

    const auto registered = juce::LinuxEventLoopInternal::getRegisteredFds();
    const RunLoopWatch watch;

    for (int opening = 0; opening < 3; ++opening)
    {
        openEditor (*instance, 0).reset();
        pumpFor (20ms);
    }

    // Stricter than the comparison below: a descriptor that was added and taken off again would
    // leave the list the same but still be counted.
    EXPECT_EQ (watch.numChanges, 0);
    EXPECT_EQ (juce::LinuxEventLoopInternal::getRegisteredFds(), registered);
}

// The framework's host gives each instance a run loop of its own, and the plug-in's descriptors stay with the loop of
// the instance that came first: when it goes, they move to the next one.
TEST_F (Vst3, WhenTheFirstOfTwoInstancesGoesTheOtherKeepsItsPlaceInTheHostsRunLoop)
{
    const auto other = createInstance();
    ASSERT_NE (other, nullptr);
    prepare (*other, blockSize);
    // Taken while both instances live, so the list must stay the same although the first one goes.
    const auto registered = juce::LinuxEventLoopInternal::getRegisteredFds();

    instance.reset();
    EXPECT_EQ (juce::LinuxEventLoopInternal::getRegisteredFds(), registered);

    const auto editor = openEditor (*other, 0);
    // The drawing shows that the remaining instance still gets its events, which the list of
    // descriptors alone cannot tell.
    EXPECT_TRUE (comesToShow (*editor, {}));
}

TEST_F (Vst3, OutlivesEditorsThatComeAndGoBeforeItsStateIsTakenAndGivenWhileParametersMove)
{
    using namespace std::chrono_literals;
    constexpr int rounds = 10;
    // Without the fixture's instance, the one made in each round is the only one, so it is both
    // the first to come and the last to go.
    instance.reset();

    const auto showEditor = [] (juce::AudioProcessor& processor)
    {
        runInAMessage (
            [&]
            {
                auto editor = openEditor (processor, 0);
                // Time for the editor to appear and paint; the shorter wait after closing lets
                // messages that are still on their way arrive.
                pumpFor (100ms);
                editor.reset();
                pumpFor (20ms);
            });
    };

    for (int round = 0; round < rounds; ++round)
    {
        const auto plugin = createInstance();
        ASSERT_NE (plugin, nullptr);

        plugin->releaseResources();
        showEditor (*plugin);
        // A rate and a block size of zero, after which the editor must open and every parameter
        // must still give a text.
        plugin->prepareToPlay (0.0, 0);
        showEditor (*plugin);

        EXPECT_EQ (plugin->getName(), "KIV Tools Ostinel");
        for (auto* parameter : plugin->getParameters())
            EXPECT_FALSE (parameter->getText (parameter->getValue(), 99).isEmpty()) << parameter->getName (99);

        std::atomic<bool> moving { true };
        std::thread mover (
            [&]
            {
                // Sets every parameter over and over without a pause, so that the saving and
                // restoring below overlap with changes from another thread. The round is the seed,
                // so each round draws its own values.
                for (juce::Random random (round); moving;)
                    for (auto* parameter : plugin->getParameters())
                        parameter->setValue (random.nextFloat());
            });

        for (int exchange = 0; exchange < 3; ++exchange)
            runInAMessage (
                [&]
                {
                    const auto state = saveState (*plugin);
                    // Parameters go on moving between the saving and the restoring, so the state
                    // that comes back differs from the one in force.
                    pumpFor (10ms);
                    restoreState (*plugin, state);
                });

        // The thread must end while the instance still exists. The messages it caused are then
        // handled before the instance goes at the end of the round.
        moving = false;
        mover.join();
        pumpFor (50ms);
    }
}
#endif
} // namespace kiv::test
