/*
 * Makes random edits to a running processor, builds a patch with every registered module type, and
 * opens an editor on a processor. Each call of edit picks a graph, then a module and one of its
 * parameters, and hands over to one helper for the list, the snapshots, the wires or the parameter
 * itself. The choices are drawn from the one generator, so their sequence follows from its state
 * and that of the processor.
 */
#include "support/RandomUser.h"

#include "engine/Registry.h"
#include "support/FullLoad.h"
#include "support/Rig.h"

namespace kiv::test
{
using namespace common;

namespace
{
constexpr int mostModules = 6;

bool isTrigger (const FloatParameter& parameter)
{
    return parameter.getIdentifier() == unitIds::snapshot || parameter.getIdentifier() == unitIds::randomize;
}
} // namespace

void RandomUser::edit()
{
    // Keeps this edit apart from the one before it in the undo history.
    processor.getUndoManager().beginNewTransaction();

    // Two edits in three go to the units, the rest to the modulation sources.
    auto& graph =
        random.nextInt (3) > 0 ? static_cast<ModuleGraphProcessor&> (processor.unitGraph) : processor.modulationGraph;
    const auto kind = random.nextInt (20);

    // An empty graph has no module to pick below, so it can only have its list edited.
    if (kind < 3 || graph.getModules().size() == 0)
        return editList (graph);

    auto& module = graph.getModule (random.nextInt (graph.getModules().size()));
    auto& parameter = *pick (module.getDocument().getParameters());
    auto* unit = dynamic_cast<UnitProcessorWrapper*> (&module);
    auto* modulated = dynamic_cast<ModulatedParameter*> (&parameter);

    // Out of 20 values, 3 presses the main randomize button, 4 to 7 go to snapshots and 8 to 12 to
    // wires. A module that is no unit falls through from 4 to 7 to the wires, and a parameter that
    // cannot be modulated falls through to a plain edit. A trigger may end the call with nothing
    // changed.
    if (kind == 3)
        press (processor.document.getParameter (mainIds::randomize));
    else if (kind < 8 && unit != nullptr)
        useSnapshots (*unit);
    else if (isTrigger (parameter) && ! wiresTriggers)
        return;
    else if (kind < 13 && modulated != nullptr)
        editWires (*modulated);
    else
        editParameter (parameter);
}

void RandomUser::editList (ModuleGraphProcessor& graph)
{
    auto& modules = graph.getModules();
    // Only sources get a number. It is used up even if the edit then removes or moves a module, so
    // numbers may be skipped but are not handed out twice.
    const auto id = &graph == &processor.unitGraph ? std::nullopt : std::optional (nextSourceId++);

    // The draw is 0 to 5: an empty list always grows, one of three grows half the time, and one of
    // six never does. The other branches therefore always have a module to choose.
    if (modules.size() <= random.nextInt (mostModules))
        modules.insertModule (random.nextInt (modules.size() + 1), pick (graph.registry)->identifier, id);
    else if (random.nextBool())
        modules.removeModule (random.nextInt (modules.size()));
    else
        modules.moveModule (random.nextInt (modules.size()), random.nextInt (modules.size()));
}

void RandomUser::editParameter (FloatParameter& parameter)
{
    switch (random.nextInt (7))
    {
        case 0:
            parameter.getLockValue() = ! parameter.isLocked();
            break;
        case 1:
            parameter.randomizeAsEdit();
            break;
        case 2:
            parameter.getNode().requestAutomation();
            break;
        case 3:
        {
            const auto key = "1/cc:" + juce::String (random.nextInt (numControllers));

            // Frees the controller from the parameter that holds it, so that the key moves over
            // instead of being shared.
            if (auto* previous = processor.midiControls.getControl (key)->getConnectedParameter())
                previous->getNode().removeMidiMapping (false);

            parameter.getNode().setMidiMapping (key);
            break;
        }
        default:
            // Two of the four candidates are the ends of the range, which a plain random value
            // would hardly ever hit.
            parameter.setRealValueAsGesture (
                parameter.toReal (pick (std::array { 0.0f, 1.0f, random.nextFloat(), random.nextFloat() })));
    }
}

void RandomUser::editWires (ModulatedParameter& parameter)
{
    const auto sources = processor.modulationGraph.getSources();
    const auto links = parameter.getLinks();

    // Only a parameter without links gets a new one here, so this adds no second wire. Without
    // links or sources nothing happens.
    if (links.empty() && ! sources.empty())
        parameter.getConnections().connect (*pick (sources), parameter, true, false);
    else if (! links.empty() && random.nextBool())
        parameter.disconnect (*pick (links), true);
    else if (! links.empty())
        pick (links)->scale = random.nextDouble() * 4.0 - 2.0;
}

void RandomUser::useSnapshots (UnitProcessorWrapper& unit)
{
    auto& controller = unit.getSnapshotController();
    const auto slot = random.nextInt (UnitDocument::numSnapshots);

    switch (random.nextInt (5))
    {
        case 0:
            return controller.writeSnapshot (slot);
        case 1:
            return controller.clearSnapshot (slot);
        case 2:
            return press (unit.getDocument().getParameter (unitIds::randomize));
        default:
            return controller.loadSnapshot (slot);
    }
}

void RandomUser::press (FloatParameter& button)
{
    // Going back to 0 makes the next press a change from 0 to 1 again.
    button.setRealValueAsGesture (1.0f);
    button.setRealValueAsGesture (0.0f);
}

void buildFullPatch (MainProcessor& processor)
{
    auto& sources = processor.modulationGraph;
    auto& units = processor.unitGraph;

    for (const auto* type : getModulationRegistry())
        sources.getModules().insertModule (-1, type->identifier, sources.getModules().size());

    // Modulates one source by another, which needs at least three registered source types.
    Rig::wire (*sources.getSources()[0], *sources.getSources()[2], "amp");

    for (const auto* type : getUnitRegistry())
    {
        const auto index = units.getModules().size();
        units.getModules().insertModule (index, type->identifier, {});

        auto& unit = dynamic_cast<UnitProcessorWrapper&> (units.getModule (index));
        applyFullLoad (unit);
        // Taken after the full load but before the mapping and the wire below. The unit at index 2
        // writes slot 2.
        unit.getSnapshotController().writeSnapshot (index);

        auto& parameter = *unit.getDocument().getParameters()[3];
        parameter.getNode().setMidiMapping ("1/cc:" + juce::String (index));

        // The units take the first three sources in turn, so the one at index 3 is back at source
        // 0.
        if (dynamic_cast<ModulatedParameter*> (&parameter) != nullptr)
            Rig::wire (*sources.getSources()[static_cast<std::size_t> (index % 3)], unit, parameter.getIdentifier(),
                       0.5f);
    }
}

OpenEditor::OpenEditor (juce::AudioProcessor& processor) : editor (processor.createEditorIfNeeded()), window (*editor)
{
}

// JUCE expects the processor to be told before its editor is destroyed, and the members go only
// after this body.
OpenEditor::~OpenEditor() { editor->processor.editorBeingDeleted (editor.get()); }

// The picture is thrown away; taking it makes the whole editor run its painting code.
void OpenEditor::paint() const { takePicture (*editor); }
} // namespace kiv::test
