#include "patch/PatchFormat.h"
#include "plugin/Editor.h"
#include "support/AllocationGuard.h"
#include "support/Gui.h"
#include "support/PluginRig.h"
#include "support/Products.h"
#include "support/Rig.h"
#include "support/Subprocess.h"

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
        processor.releaseResources();
        processor.prepareToPlay (sampleRate, maximumBlockSize);
    }

    // The framework's host wraps what the plug-in gives it in XML of its own.
    void setPluginState (const juce::MemoryBlock& bytes)
    {
        juce::XmlElement wrapper ("VST3PluginState");
        wrapper.createNewChildElement ("IComponent")->addTextElement (bytes.toBase64Encoding());

        juce::MemoryBlock state;
        juce::AudioProcessor::copyXmlToBinary (wrapper, state);
        restoreState (*instance, state);
    }

    juce::MemoryBlock getPluginState()
    {
        const auto state = saveState (*instance);
        const auto wrapper = juce::AudioProcessor::getXmlFromBinary (state.getData(), int (state.getSize()));

        juce::MemoryBlock bytes;
        bytes.fromBase64Encoding (wrapper->getChildElementAllSubText ("IComponent", {}));
        return bytes;
    }

    juce::AudioProcessorParameter& getParameter (const juce::String& name) const
    {
        const auto& parameters = instance->getParameters();
        return **std::ranges::find_if (parameters, [&] (auto* parameter) { return parameter->getName (99) == name; });
    }

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    std::unique_ptr<juce::AudioPluginInstance> instance;
    const Samples input = generate (noise(), 32768);
};
} // namespace

TEST_F (Vst3, IsAStereoEffectThatTakesMidi)
{
    EXPECT_EQ (types[0]->name + "|" + types[0]->version + "|" + types[0]->category, "KIV Tools Ostinel|1.0.3|Fx");
    EXPECT_EQ (instance->getTotalNumInputChannels(), 2);
    EXPECT_EQ (instance->getTotalNumOutputChannels(), 2);
    EXPECT_TRUE (instance->acceptsMidi());
    EXPECT_EQ (instance->getBypassParameter(), &getParameter ("Global bypass"));
}

namespace
{
constexpr int latency = 63;

Samples delayedByLatency (const Samples& input)
{
    Samples expected (input.size(), 0.0f);
    std::copy (input.begin(), input.end() - latency, expected.begin() + latency);
    return expected;
}

std::vector<int> randomSizesUpTo (int maximum)
{
    juce::Random random (maximum);
    std::vector<int> sizes (101);
    std::ranges::generate (sizes, [&] { return random.nextInt (maximum + 1); });
    return sizes;
}
} // namespace

TEST_F (Vst3, AnEmptyPatchDelaysItsInputByExactlyTheReportedLatencyFromTheFirstBlock)
{
    const Samples blocks (input.begin(), input.begin() + 8192);

    for (const auto maximum : { 1, 16, 40, 50, 64, 96, 256, 441, 512 })
    {
        prepare (*instance, maximum);
        ASSERT_EQ (instance->getLatencySamples(), latency) << maximum;
        EXPECT_EQ (playInBlocks (*instance, blocks, randomSizesUpTo (maximum)), delayedByLatency (blocks)) << maximum;
    }
}

TEST_F (Vst3, BlocksLongerThanPreparedPassWholeAndInOrder)
{
    auto sizes = randomSizesUpTo (512);
    sizes.insert (sizes.begin(), { 0, 1024, 0, 2048, 1000, 4096, 1537 });

    prepare (*instance, 512);
    const Samples blocks (input.begin(), input.begin() + 20000);
    EXPECT_EQ (playInBlocks (*instance, blocks, sizes), delayedByLatency (blocks));
}

TEST_F (Vst3, ALongBlockGivesEachSliceItsOwnMidi)
{
    const juce::String patch (R"(<KIVTools>
        <input><PARAM id="gain" value="0" midi="2/note:60"/></input>
        <output><PARAM id="gain" value="0" midi="2/cc:7"/></output></KIVTools>)");

    // A note comes as an event and a controller as a parameter change; each acts from the start of its fixed block.
    for (const auto& [message, position] : { std::pair { juce::MidiMessage::controllerEvent (2, 7, 127), 1500 },
                                             { juce::MidiMessage::noteOn (2, 60, 1.0f), 700 } })
    {
        instance = createInstance();
        setPluginState ({ patch.toRawUTF8(), patch.getNumBytesAsUTF8() });
        prepare (*instance, 512);

        juce::MidiBuffer midi;
        midi.addEvent (message, position);
        const auto output = playInBlocks (*instance, Samples (2048, 1.0f), { 2048 }, midi);

        const auto louderFrom =
            std::ranges::find_if (output, [] (float sample) { return sample > 1.0f; }) - output.begin();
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
        midi.ensureSize (2048);

        for (int call = 0; call < 3; ++call)
        {
            buffer.clear();
            midi.clear();

            for (int event = 0; event < 20; ++event)
                midi.addEvent (juce::MidiMessage::controllerEvent (2, 7, 40 + call * 20 + event), event * size / 20);

            getParameter ("Automation 64").setValue (static_cast<float> (call) / 3.0f);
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
        return index == 0 ? this : nullptr;
    }
    vst::IParamValueQueue* PLUGIN_API addParameterData (const vst::ParamID&, Steinberg::int32&) override
    {
        return nullptr;
    }

    vst::ParamID PLUGIN_API getParameterId() override { return id; }
    Steinberg::int32 PLUGIN_API getPointCount() override { return static_cast<Steinberg::int32> (points.size()); }

    Steinberg::tresult PLUGIN_API getPoint (Steinberg::int32 index, Steinberg::int32& offset,
                                            vst::ParamValue& value) override
    {
        if (index < 0 || index >= getPointCount())
            return Steinberg::kResultFalse;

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
        void visitVST3Client (const VST3Client& client) override { component = client.getIComponentPtr(); }
        vst::IComponent* component = nullptr;
    } visitor;

    instance.getExtensions (visitor);
    vst::IAudioProcessor* processor = nullptr;

    if (visitor.component != nullptr)
        visitor.component->queryInterface (vst::IAudioProcessor::iid, reinterpret_cast<void**> (&processor));

    return processor;
}
} // namespace

TEST_F (Vst3, ALongBlockTakesEachParameterChangeInTheSliceWhereItFalls)
{
    const juce::String patch (R"(<KIVTools><input><PARAM id="gain" value="0" automation="64"/></input></KIVTools>)");
    setPluginState ({ patch.toRawUTF8(), patch.getNumBytesAsUTF8() });
    prepare (*instance, 512);

    const auto& slot = dynamic_cast<juce::HostedAudioProcessorParameter&> (getParameter ("Automation 64"));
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
    call.numSamples = 2048;
    call.numInputs = call.numOutputs = 1;
    call.inputs = call.outputs = &bus;
    call.inputParameterChanges = &changes;
    EXPECT_EQ (processor->process (call), Steinberg::kResultTrue);
    processor->release();

    // The slice of 1024 to 1535 takes the change from its start.
    const auto louderFrom = std::ranges::find_if (left, [] (float sample) { return sample > 1.0f; }) - left.begin();
    EXPECT_GE (louderFrom, 1024 + latency);
    EXPECT_LT (louderFrom, 1024 + latency + blockSize);
}

TEST_F (Vst3, WhenProcessingStopsAndStartsAgainNothingFromBeforeComesOut)
{
    prepare (*instance, 512);
    const Samples before (input.begin(), input.begin() + 2048), after (input.begin() + 2048, input.begin() + 4096);
    playInBlocks (*instance, before, { 300 });

    auto* processor = getVst3Processor (*instance);
    ASSERT_NE (processor, nullptr);
    processor->setProcessing (false);
    processor->setProcessing (true);
    processor->release();

    EXPECT_EQ (playInBlocks (*instance, after, { 100, 2048 }), delayedByLatency (after));
}

TEST_F (Vst3, TheBypassCoversAllOfALongBlockAndLeavesNothingFromBeforeIt)
{
    prepare (*instance, 512);
    const Samples before (input.begin(), input.begin() + 2048), after (input.begin() + 2048, input.begin() + 4096);
    playInBlocks (*instance, before, { 300 });

    getParameter ("Global bypass").setValue (1.0f);
    EXPECT_EQ (playInBlocks (*instance, before, { 2048 }), before);

    getParameter ("Global bypass").setValue (0.0f);
    EXPECT_EQ (playInBlocks (*instance, after, { 100, 2048 }), delayedByLatency (after));
}

TEST_F (Vst3, BlocksOfVaryingSizeLoseAndReorderNothing)
{
    prepare (*instance, 512);
    auto output = playInBlocks (*instance, input, { 512, 1, 17, 300, 64, 63, 65, 2, 511, 128, 33 });

    std::erase (output, 0.0f);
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
    restoreState (*other, saveState (*instance));

    prepare (*instance, 128);
    prepare (*other, 128);
    const auto output = playInBlocks (*instance, input, { 128 });
    EXPECT_TRUE (output == playInBlocks (*other, input, { 128 }));

    const auto original = author.render ({ input, input })[0];
    EXPECT_NEAR (rms (std::span (output).last (8192)) / rms (std::span (original).last (8192)), 1.0f, 0.01f);
}

TEST_F (Vst3, ABadStateComesBackByteForByte)
{
    const juce::MemoryBlock bad ("\x01\0<KIVTools \xff", 13);
    setPluginState (bad);
    const auto returned = getPluginState();

    // The framework's wrapper may append a note of its own, and takes it off again when it restores.
    ASSERT_GE (returned.getSize(), bad.getSize());
    EXPECT_TRUE (bad.matches (returned.getData(), bad.getSize()));
    setPluginState (returned);
    EXPECT_TRUE (getPluginState() == returned);
}

TEST_F (Vst3, ASlotAControllerAndTheBypassReachTheSound)
{
    const juce::String patch (R"(<KIVTools>
        <input><PARAM id="gain" value="0" automation="64"/></input>
        <output><PARAM id="gain" value="0" midi="2/cc:7"/></output></KIVTools>)");
    setPluginState ({ patch.toRawUTF8(), patch.getNumBytesAsUTF8() });
    prepare (*instance, 128);

    const auto settledDecibels = [this] (const juce::MidiBuffer& midi = {})
    { return juce::Decibels::gainToDecibels (playInBlocks (*instance, Samples (32768, 1.0f), { 128 }, midi).back()); };

    EXPECT_EQ (settledDecibels(), 0.0f);

    getParameter ("Automation 64").setValue (1.0f);
    EXPECT_NEAR (settledDecibels(), 12.0f, 0.01f);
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
        EXPECT_EQ (processor->setBusArrangements (&in, 1, &out, 1),
                   accepted ? Steinberg::kResultTrue : Steinberg::kResultFalse)
            << in << " to " << out;

        SpeakerArrangement outputArrangement = 0;
        processor->getBusArrangement (kOutput, 0, outputArrangement);
        EXPECT_EQ (outputArrangement, SpeakerArr::kStereo) << in << " to " << out;

        EXPECT_EQ (playAsAHostWithTwoChannels (component, *processor, blocks), delayedByLatency (blocks))
            << in << " to " << out;
    }

    processor->release();
}

#if JUCE_LINUX
namespace
{
std::unique_ptr<juce::AudioProcessorEditor> openEditor (juce::AudioProcessor& processor, int x)
{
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
    twin.setSize (hosted.getWidth(), hosted.getHeight());
    const auto expected = takePicture (twin);

    const TemporaryFolder folder;
    const auto file = folder.getChildFile ("screen.png");

    return pumpUntil (
        [&]
        {
            Subprocess::run ({ "import", "-silent", "-window", "root", "PNG24:" + file.getFullPathName() });
            const auto seen = juce::ImageFileFormat::loadFrom (file).getClippedImage (hosted.getScreenBounds());
            int numDifferent = 0;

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
            Samples late (block.begin() + 1, block.end());
            late.push_back (block.front());

            for (auto* processor : { instance.get(), other.get() })
                playInBlocks (*processor, block, { blockSize });

            for (; playing; juce::Thread::sleep (1))
                for (auto* processor : { instance.get(), other.get() })
                    EXPECT_TRUE (playInBlocks (*processor, block, { blockSize }) == late);
        });

    auto first = openEditor (*instance, 0), second = openEditor (*other, 950);
    EXPECT_EQ (first->getWidth(), 1200);
    first->setSize (900, 600);
    second->setSize (700, 500);
    EXPECT_TRUE (comesToShow (*first, {}));
    EXPECT_TRUE (comesToShow (*second, {}));

    first.reset();
    first = openEditor (*instance, 0);
    EXPECT_EQ (first->getLocalBounds(), juce::Rectangle (900, 600));
    second.reset();
    EXPECT_TRUE (comesToShow (*first, {}));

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
    openEditor (*instance, 0).reset();
    pumpFor (20ms);

    const auto registered = juce::LinuxEventLoopInternal::getRegisteredFds();
    const RunLoopWatch watch;

    for (int opening = 0; opening < 3; ++opening)
    {
        openEditor (*instance, 0).reset();
        pumpFor (20ms);
    }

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
    const auto registered = juce::LinuxEventLoopInternal::getRegisteredFds();

    instance.reset();
    EXPECT_EQ (juce::LinuxEventLoopInternal::getRegisteredFds(), registered);

    const auto editor = openEditor (*other, 0);
    EXPECT_TRUE (comesToShow (*editor, {}));
}

TEST_F (Vst3, OutlivesEditorsThatComeAndGoBeforeItsStateIsTakenAndGivenWhileParametersMove)
{
    using namespace std::chrono_literals;
    constexpr int rounds = 10;
    instance.reset();

    const auto showEditor = [] (juce::AudioProcessor& processor)
    {
        runInAMessage (
            [&]
            {
                auto editor = openEditor (processor, 0);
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
        plugin->prepareToPlay (0.0, 0);
        showEditor (*plugin);

        EXPECT_EQ (plugin->getName(), "KIV Tools Ostinel");
        for (auto* parameter : plugin->getParameters())
            EXPECT_FALSE (parameter->getText (parameter->getValue(), 99).isEmpty()) << parameter->getName (99);

        std::atomic<bool> moving { true };
        std::thread mover (
            [&]
            {
                for (juce::Random random (round); moving;)
                    for (auto* parameter : plugin->getParameters())
                        parameter->setValue (random.nextFloat());
            });

        for (int exchange = 0; exchange < 3; ++exchange)
            runInAMessage (
                [&]
                {
                    const auto state = saveState (*plugin);
                    pumpFor (10ms);
                    restoreState (*plugin, state);
                });

        moving = false;
        mover.join();
        pumpFor (50ms);
    }
}
#endif
} // namespace kiv::test
