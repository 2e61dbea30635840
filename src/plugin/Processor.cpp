/*
 * Connects the shared MainProcessor to a plug-in host. The constructor sets up the host's
 * parameters, the automation slots and the commands, then loads a patch if the environment names
 * one. Each audio block goes to the base class or, under bypass, through a shorter path that still
 * follows the mappings. State travels as encoded patch bytes, and bytes that fail to load are kept
 * in failedState until a later state succeeds.
 */
#include "plugin/Processor.h"

#include "core/mapping/HostAutomation.h"
#include "core/parameters/Traits.h"
#include "patch/PatchFormat.h"
#include "plugin/StandaloneMeter.h"

namespace plugin
{
using namespace kiv;
using namespace kiv::common;

namespace
{
constexpr auto scaleKey = "scaleFactor-plugin";
constexpr auto startupPatchVariable = "KIV_LOAD_PATCH_ON_STARTUP";

ParameterLayout makeHostParameters()
{
    ParameterLayout layout;
    layout.add<BoolParameter> (ids::bypass, "Global bypass", "Passes the audio through untouched", false);
    Automations::addSlots (layout);
    return layout;
}

Properties makeProperties()
{
    // The editor reads -1 as no stored size.
    Properties properties { { ids::editorWidth, -1 }, { ids::editorHeight, -1 }, { ids::modulationPaneHeight, {} } };
    Automations::addProperties (properties);
    return properties;
}
} // namespace

Processor::Processor()
    : MainProcessor (getSettingsStore(), makeHostParameters(), makeProperties()),
      automationBank (document, unitGraph, modulationGraph,
                      { &document, &inputStage.getDocument(), &outputStage.getDocument() }),
      loadMeter (std::make_unique<StandaloneMeter>()),
      scaleFactorSaver (settings, scaleKey, 1.0),
      commandTarget (getUndoManager(), wireViewManager, scaleFactorSaver, SharedCommands::WireKey::togglesEachTime),
      bypass (document.getParameter (ids::bypass)),
      loadMeasurer (static_cast<StandaloneMeter&> (loadMeter.getMeter()).measurer)
{
    // A host shortens its blocks at loop points and transport changes, and compensates only the latency it is told.
    setTiming (Timing::anyBlocks);
    hostAutomationAvailable = true;
    document.exposeToHost();

    automations = &automationBank;
    automationBank.onNoFreeSlot = [this]
    {
        fileManager.getDialogs().showWarning ("No free automation slot",
                                              "All " + juce::String (Automations::numSlots)
                                                  + " automation slots are in use. Un-assign one of them first.");
    };

    commandManager.registerAllCommandsForTarget (&commandTarget);
    commandManager.setFirstCommandTarget (&commandTarget);
    // Comes last, so that the patch finds the automations and the commands in place.
    loadStartupPatch();
}

Processor::~Processor()
{
    // Held in a member and not in a local, so the lock outlasts this body and covers the teardown
    // until that member is itself destroyed.
    teardownLock.emplace();
    // The bank is a member and goes soon after this body, so nothing may reach it through the
    // pointer any more.
    automations = nullptr;
}

void Processor::loadStartupPatch()
{
    const auto path = juce::SystemStats::getEnvironmentVariable (startupPatchVariable, {});

    if (path.isEmpty())
        return;

    // A relative path counts from the working directory; an absolute one is taken as it is.
    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (path);

    // The exception leaves the constructor, so a wrong path gives no processor at all, not one
    // with an empty patch.
    if (! file.existsAsFile())
        throw std::invalid_argument (
            (startupPatchVariable + (": the file " + path.quoted()) + " does not exist").toStdString());

    fileManager.loadStateFromFile (file);
}

bool Processor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    // Mono is refused, and two or more output channels are accepted. The inputs are not looked at.
    constexpr int announcedChannels = 2;
    return layout.getMainOutputChannels() >= announcedChannels;
}

void Processor::prepare (float sampleRate, int maximumBlockSize)
{
    MainProcessor::prepare (sampleRate, maximumBlockSize);
    loadMeasurer.reset (sampleRate, maximumBlockSize);
}

void Processor::process (IODynBuffers<Float> buffers, juce::MidiBuffer& midi)
{
    // Taken before the branch, so that bypassed blocks are measured too.
    const auto startMs = juce::Time::getMillisecondCounterHiRes();

    if (bypass.isOn())
    {
        // Must run before the MIDI is cleared below. Bypass has already been read for this block,
        // so a switch made here counts from the next one.
        followMappingsWhileBypassed (midi);
        processBypassed (buffers, midi);
    }
    else
        MainProcessor::process (buffers, midi);

    // The plug-in has no MIDI output for the feedback to leave by.
    midi.clear();

    // The time is set against the length of the block: 480 samples at 48 kHz last 10 ms, but an
    // empty block lasts nothing.
    if (buffers.numSamples > 0)
        loadMeasurer.registerRenderTime (juce::Time::getMillisecondCounterHiRes() - startMs, buffers.numSamples);

    loadMeter.update();
}

void Processor::followMappingsWhileBypassed (const juce::MidiBuffer& midi) noexcept
{
    // Otherwise the control that switched the bypass on could never switch it off.
    midiControls.dispatch (midi);
    // The host's moves, like the MIDI before them, are taken in ahead of the parameter step, so
    // that it follows what came with this block.
    automationBank.takeHostMoves();
    document.stepParameters();
    automationBank.countHoldsDown (static_cast<float> (getSampleRate()));
}

void Processor::getStateInformation (juce::MemoryBlock& destination)
{
    const MessageThreadLock lock;
    // After a failed load the host gets its own bytes back unchanged, so saving the project does
    // not replace the state that could not be read.
    destination = failedState ? failedState->bytes : encodePatch (getState());
}

void Processor::setStateInformation (const void* data, int size)
{
    // Some hosts restore a state that they never saved.
    if (data == nullptr || size <= 0)
        return;

    const MessageThreadLock lock;
    const juce::MemoryBlock bytes (data, static_cast<std::size_t> (size));
    const auto patch = decodePatch (bytes);

    // Bytes that do not decode never reach setState, so the current patch stays. setState takes
    // the lock a second time, which therefore has to allow nesting on one thread.
    if (const auto error = patch.isValid() ? setState (patch) : Error ("Saved state is corrupted"))
    {
        // Stored before the listeners are called, because they may ask getLoadingError for it.
        failedState = FailedState { bytes, *error };
        loadingErrorListeners.call (&LoadingErrorListener::loadingError, *error);
    }
}

Error Processor::setState (juce::ValueTree state)
{
    const MessageThreadLock lock;
    const auto error = MainProcessor::setState (std::move (state));

    // Any state that loads through here, not just one from the host, drops the kept bytes and
    // their error; a failure leaves them as they were.
    if (! error)
        failedState.reset();

    return error;
}

Error Processor::getLoadingError() const { return failedState ? Error (failedState->error) : Error(); }
} // namespace plugin

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    // The timers that a processor starts must not fire before it is complete.
    const kiv::MessageThreadLock lock;
    return new plugin::Processor();
}
