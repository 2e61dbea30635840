#include "engine/UnitProcessorWrapper.h"

#include "core/Identifiers.h"
#include "core/document/StoredValue.h"
#include "core/text/Parsing.h"
#include "patch/FileManager.h"

namespace kiv::common
{
namespace
{
ParameterLayout makeUnitParameters (const ModuleDescription& type)
{
    auto layout = type.makeParameters();

    layout.add<ModulatedBoolParameter> (unitIds::bypass, "Bypass", "Pass audio through this module unaffected", false);
    layout.add<TriggerParameter<ModulatedParameter>> (
        unitIds::randomize, "Randomize",
        "Randomize this module's parameters by *Random amount* from the current position");
    layout.add<ModulatedFloatParameter> (unitIds::snapshot, "Snapshot",
                                         "When this parameter moves to a new value, the corresponding snapshot is "
                                         "loaded. A value of 0 means no snapshot loaded",
                                         juce::NormalisableRange<float> (0.0f, UnitDocument::numSnapshots, 1.0f), 0.0f,
                                         0.0f);

    return layout;
}

Properties makeUnitProperties (const ModuleDescription& type)
{
    auto properties = type.makeProperties();
    properties.emplace (unitIds::editorAspectRatio, static_cast<double> (type.defaultAspectRatio));
    properties.emplace (unitIds::editorMaximized, false);
    return properties;
}

ModuleDescription describeUnit (const ModuleDescription& type)
{
    auto unit = type;
    unit.makeParameters = [type] { return makeUnitParameters (type); };
    unit.makeProperties = [type] { return makeUnitProperties (type); };
    unit.excludedIdentifiers.insert (unit.excludedIdentifiers.end(),
                                     { unitIds::bypass, unitIds::editorAspectRatio, unitIds::editorMaximized,
                                       unitIds::snapshot, unitIds::randomize });
    return unit;
}
} // namespace

UnitProcessorWrapper::Readers::Readers (Document& document)
    : ReaderGroup (document),
      bypass (add (unitIds::bypass)),
      snapshot (add (unitIds::snapshot)),
      randomize (add (unitIds::randomize))
{
}

UnitProcessorWrapper::UnitProcessorWrapper (const ModuleDescription& type, Globals& globals,
                                            const FileManager& patchFiles, ModulationSources& sources)
    : ModuleProcessorWrapper (describeUnit (type)),
      fileManager (patchFiles),
      unitDocument (makeDocument<UnitDocument> (sources, globals, getDescription())),
      randomizeParameter (unitDocument.getParameter<TriggerParameter<ModulatedParameter>> (unitIds::randomize)),
      readers (unitDocument),
      snapshotController (unitDocument)
{
    randomizeParameter.onUserPress = [this] { snapshotController.rememberForUndo(); };
}

UnitProcessorWrapper::~UnitProcessorWrapper()
{
    // MIDI or a host may still be moving the parameters, and the snapshot controller hears of each move: the document
    // itself would let go of its controls only once the controller is gone.
    unitDocument.disconnectTargets();
}

Error UnitProcessorWrapper::setState (juce::ValueTree state)
{
    // Clamped like any other value, a slot that does not exist would recall the last one over the saved sound.
    auto selection = state.getChildWithProperty (attributes::id, unitIds::snapshot.toString());

    if (readNumber (selection[attributes::value]) > UnitDocument::numSnapshots + storedValueTolerance)
        selection.setProperty (attributes::value, 0.0, nullptr);

    return ModuleProcessorWrapper::setState (std::move (state));
}

juce::File UnitProcessorWrapper::getPatchFile() const { return fileManager.getCurrentFile(); }

void UnitProcessorWrapper::processorCreated() { bypassCrossfade.emplace (getSettings()); }

void UnitProcessorWrapper::process (IOBlocks buffers, juce::MidiBuffer& midi)
{
    auto* processor = getModuleProcessor();

    // A unit joins the chain a moment before its state is loaded, and its defaults must not be heard.
    if (processor == nullptr || ! snapshotController.hasLoaded())
        return;

    const auto controlRate = getSettings().getControlRate();
    const auto randomizePressed = randomizeParameter.takePress();
    unitDocument.stepParameters();

    // While no parameter moves, the switches read what they did in the last block, and the randomizing wire has no
    // edge.
    const auto settled = readers.isSettled();
    const auto bypass = settled ? wasBypassed : readers.bypass.readBool (controlRate);

    if (std::exchange (wasBypassed, bypass) && ! bypass)
        processor->reset();

    if (! settled)
        lastSelection = readSelection (controlRate);

    if ((! settled && takeRandomizingWireEdge (controlRate)) || randomizePressed)
        randomize();

    snapshotController.followSelection (lastSelection, controlRate);
    bypassCrossfade->process (*processor, bypass, buffers, midi);
}

void UnitProcessorWrapper::clearAudio() noexcept
{
    if (auto* processor = getModuleProcessor())
        processor->clearAudio();
}

float UnitProcessorWrapper::readSelection (float controlRate) noexcept
{
    readers.snapshot.read (controlRate);

    // Unsnapped, so that a wire or a controller selects a slot once it has reached that slot's number, not half-way
    // there.
    return readers.snapshot.getParameter().getNormalisableRange().convertFrom0to1 (readers.snapshot.getLastPosition());
}

bool UnitProcessorWrapper::takeRandomizingWireEdge (float controlRate) noexcept
{
    // A change of the switch itself is either a press, which is counted as one, or comes from a load or an undo.
    const auto isSet = randomizeParameter.toReal (randomizeParameter.getSmoothedValue()) > 0.0f;
    const auto isOn = readers.randomize.readBool (controlRate);
    const auto switchMoved = std::exchange (randomizeWasSet, isSet) != isSet;
    const auto wasOn = std::exchange (randomizeWasOn, isOn);
    return isOn && ! wasOn && ! switchMoved;
}

void UnitProcessorWrapper::randomize() noexcept
{
    const auto& globals = unitDocument.getGlobals();

    for (auto* parameter : unitDocument.getSnapshotParameters())
        if (! parameter->isLocked() && ! parameter->isMetaParameter())
            parameter->randomize (globals.randomAmount, globals.morphTime);
}
} // namespace kiv::common
