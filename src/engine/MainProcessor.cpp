/*
 * Joins the stages into one processor and keeps their states in one tree. A fixed block runs
 * through the input stage, the modulations, the units, the output stage and the recorder, in that
 * order, after the main parameters and MIDI have been dealt with. On the state side the main
 * document's tree is the parent of the sections' trees, and setState loads them with processing
 * suspended. The constructor uses that same path for the initial state.
 */
#include "engine/MainProcessor.h"

#include "core/BuildInfo.h"
#include "engine/FactoryPatch.h"
#include "engine/MessageThreadLock.h"
#include "patch/DocumentVersionController.h"

namespace kiv::common
{
namespace
{
ParameterLayout makeMainParameters (ParameterLayout extras)
{
    constexpr auto longestMorphSeconds = 60.0f, morphSkew = 0.25f;

    ParameterLayout layout;
    layout.add<TimeTrait<FloatParameter>> (
        mainIds::morphTime, "Morph time", "Time that a snapshot, a randomization or an elastic drag takes to arrive",
        juce::NormalisableRange<float> (0.0f, longestMorphSeconds, 0.0f, morphSkew), 1.0f, 0.0f);
    layout.add<PercentTrait<FloatParameter>> (mainIds::randomAmount, "Random amount",
                                              "How far a randomization may move a parameter from its current position",
                                              0.25f, 0.0f);
    layout.add<TriggerParameter<FloatParameter>> (
        mainIds::randomize, "Randomize",
        "Randomize all unlocked parameters by *Random amount* from the current position");

    // The extra parameters are moved out of the layout, which was passed by value for this.
    for (auto& extra : extras.parameters)
        layout.add (std::move (extra));

    return layout;
}

/** Empty when the build has no address to write to: the error then stands alone. */
juce::String askForReport()
{
    const auto address = juce::String::fromUTF8 (BuildInfo::supportAddress);
    return address.isNotEmpty() ? ". Please report to <" + address + "> including the loaded file." : juce::String();
}
} // namespace

MainProcessor::MainProcessor (juce::PropertySet& settingsStore, ParameterLayout extraParameters,
                              Properties extraProperties)
    : settings (settingsStore),
      document (*this, globals, mainIds::type, makeMainParameters (std::move (extraParameters)),
                std::move (extraProperties)),
      modulationGraph (globals),
      fileManager (*this, settings),
      inputStage (GainMeterAudioProcessor::describeInput(), globals),
      outputStage (GainMeterAudioProcessor::describeOutput (settings), globals),
      recorder (globals, fileManager),
      unitGraph (globals, fileManager, modulationGraph),
      midiControls (globals.undoManager, unitGraph, modulationGraph,
                    { &document, &inputStage.getDocument(), &outputStage.getDocument() }),
      randomizeParameter (document.getParameter<TriggerParameter<FloatParameter>> (mainIds::randomize)),
      morphTimeParameter (document.getParameter (mainIds::morphTime)),
      randomAmountParameter (document.getParameter (mainIds::randomAmount)),
      globalParameterListener (document,
                               { { mainIds::morphTime, [this] (float seconds) { globals.morphTime = seconds; } },
                                 { mainIds::randomAmount, [this] (float amount) { globals.randomAmount = amount; } } })
{
    // Filled before the first setState below, so that the factory snapshots are there when the
    // sections load.
    globals.factorySnapshots = collectSnapshots (readFactoryPatch());

    // A press works in two steps: here both graphs record their state for undo, and the values
    // move later, when a block takes the press in stepGlobalParameters.
    randomizeParameter.onUserPress = [this]
    {
        unitGraph.rememberForUndo();
        modulationGraph.rememberForUndo();
    };

    // The sections must hang under the main tree before it is copied, or the copy would lack their
    // states.
    gatherSections();
    // The load gets a copy because it may add children to the tree it is given, which must not be
    // the live one. The class name is spelled out since a virtual call in a constructor would not
    // reach an override anyway.
    MainProcessor::setState (document.getState().createCopy());
    fileManager.keepInitialState();
    globals.undoManager.addChangeListener (this);
}

MainProcessor::~MainProcessor() { globals.undoManager.removeChangeListener (this); }

const juce::String MainProcessor::getName() const { return BuildInfo::productName; }

void MainProcessor::releaseResources()
{
    RepackingAudioProcessor::releaseResources();
    inputStage.releaseResources();
    outputStage.releaseResources();
}

void MainProcessor::prepareFixedBlocks (float sampleRate)
{
    const auto numInputs = getTotalNumInputChannels(), numOutputs = getTotalNumOutputChannels();
    // The channel count changes in the unit graph only. With a mono input and a stereo output, the
    // input stage and the modulations run 1 to 1, the units 1 to 2, the output stage and the
    // recorder 2 to 2.
    const ProcessorSettings before { sampleRate, numInputs, numInputs }, after { sampleRate, numOutputs, numOutputs };

    document.setControlRate (before.getControlRate());
    inputStage.prepareWith (before);
    modulationGraph.prepareWith (before);
    unitGraph.prepareWith ({ sampleRate, numInputs, numOutputs });
    outputStage.prepareWith (after);
    recorder.prepareWith (after);
}

void MainProcessor::processFixedBlock (IOBlocks buffers, juce::MidiBuffer& midi)
{
    const auto sampleRate = outputStage.getSettings().sampleRate;
    // The input stage writes its result back into the input blocks, where the modulations and the
    // units then read it. The output stage and the recorder likewise work on what the units wrote
    // to the outputs.
    const auto inputs = IOBlocks::inPlace (buffers.inputs), outputs = IOBlocks::inPlace (buffers.outputs);

    stepGlobalParameters();
    midiControls.dispatch (midi);

    if (automations != nullptr)
        automations->takeHostMoves();

    inputStage.process (inputs, midi);
    modulationGraph.process (inputs, midi);
    unitGraph.process (buffers, midi);
    outputStage.process (outputs, midi);
    recorder.process (outputs, midi);

    // By now the stages have seen the incoming events. Emptying the buffer keeps those from
    // leaving with the feedback.
    midi.clear();
    midiControls.sendFeedback (midi, sampleRate);

    if (automations != nullptr)
        automations->countHoldsDown (sampleRate);
}

void MainProcessor::forgetFixedBlocks() noexcept { unitGraph.clearAudio(); }

void MainProcessor::stepGlobalParameters() noexcept
{
    const auto randomizePressed = randomizeParameter.takePress();
    document.stepParameters();

    // The listener hears of a move by MIDI only when the message thread gets round to it.
    globals.morphTime.store (morphTimeParameter.getRealValue(), std::memory_order_relaxed);
    globals.randomAmount.store (randomAmountParameter.getRealValue(), std::memory_order_relaxed);

    // The new random amount is already in the globals at this point, so a press and a change of
    // the amount in one block belong together.
    if (randomizePressed)
    {
        unitGraph.randomize();
        modulationGraph.randomize();
    }
}

std::array<MainProcessor::Section, 4> MainProcessor::getSections()
{
    // Loading follows this order and stops at the first refusal, so the modulations are loaded
    // before the units. The prefix tells the user which section refused.
    return { { { modulationGraph, "Modulations: " },
               { inputStage, "Input: " },
               { outputStage, "Output: " },
               { unitGraph, "Units: " } } };
}

Error MainProcessor::setState (juce::ValueTree state)
{
    const MessageThreadLock lock;

    // A refusal here comes before anything has been touched: the current state plays on and the
    // undo history stays.
    if (auto refusal = DocumentVersionController::convert (state))
        return refusal;

    // The guard notes the earlier suspension before the next line sets it, and restores it on
    // every way out. With the two lines swapped, processing would stay suspended.
    const juce::ScopeGuard resume { [this, wasSuspended = isSuspended()] { suspendProcessing (wasSuspended); } };
    suspendProcessing (true);
    tellHostOfStateChange();

    auto error = loadSections (state);

    if (! error)
        error = document.loadState (state);

    // A press made before the load and not yet taken by a block would otherwise randomize the
    // state that was just loaded.
    randomizeParameter.forgetPress();

    // Sections ahead of the one that failed have already taken their new state: if the output
    // refuses, the modulations and the input are loaded. Their trees then have to be put under the
    // main tree again. After a full load the old undo steps no longer fit the state.
    if (error)
        gatherSections();
    else
        globals.undoManager.clearUndoHistory();

    return error;
}

Error MainProcessor::loadSections (juce::ValueTree& state)
{
    // A section that the state lacks is added as an empty tree of its type, so each owner gets a
    // valid tree to load.
    for (const auto& [owner, errorPrefix] : getSections())
        if (const auto error = owner.setState (state.getOrCreateChildWithName (owner.getState().getType(), nullptr)))
            return errorPrefix + *error + askForReport();

    return {};
}

/** Makes the main tree the parent of the sections that are playing, so that they are what is saved. */
void MainProcessor::gatherSections()
{
    const Globals::QuietScope quiet (globals);
    auto root = document.getState();

    for (const auto& section : getSections())
    {
        // A tree that already hangs under the root is left alone, so calling this again changes
        // nothing.
        if (const auto tree = section.owner.getState(); tree.getParent() != root)
        {
            const auto stale = root.getChildWithName (tree.getType());
            // The place of the stale tree is noted before its removal, so the new one lands there.
            // Without a stale tree the index is -1, which appends.
            const auto index = root.indexOf (stale);

            root.removeChild (stale, nullptr);
            // A tree can have only one parent, so it has to leave the old one first.
            tree.getParent().removeChild (tree, nullptr);
            root.addChild (tree, index, nullptr);
        }
    }
}

// Reports a change outside the host's parameters, so that the host can mark its session as
// unsaved.
void MainProcessor::tellHostOfStateChange() { updateHostDisplay (ChangeDetails().withNonParameterStateChanged (true)); }

void MainProcessor::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // A load empties the history, and has told the host already.
    if (globals.undoManager.canUndo() || globals.undoManager.canRedo())
        tellHostOfStateChange();
}
} // namespace kiv::common
