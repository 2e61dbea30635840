/*
 * Keeps the modulation links of a document's parameters in step with the wire nodes in its state
 * tree. The tree leads: connecting appends a node, and the tree's callbacks then make, rescale or
 * drop the link, so undo and redo take the same path as a user's edit. Adopting a state links the
 * nodes already there. Before a link is made, the wire is tried on a wiring graph, which refuses
 * loops and too many instances.
 */
#include "core/modulation/ModulatedDocument.h"

#include "core/Identifiers.h"
#include "core/modulation/ModulatedParameter.h"
#include "core/modulation/WiringGraph.h"

namespace kiv
{
bool ModulatedDocument::Connections::connect (ModulationSource& source, ModulatedParameter& parameter,
                                              bool nameUndoStep, bool zeroRange)
{
    // Checked before anything is written, so a refused wire leaves neither a node nor an undo
    // step.
    if (parameter.getConnections().findObstacle (source))
        return false;

    auto node = parameter.getNode();

    if (nameUndoStep)
        node.getUndoManager().beginNewTransaction ("connect " + source.getDisplayName() + " to " + parameter.name);

    const juce::ValueTree wire (
        nodes::modulation, { { attributes::source, source.getId() }, { attributes::scale, zeroRange ? 0.0 : 1.0 } });
    // The link itself is made in valueTreeChildAdded, which this edit triggers.
    node.tree.appendChild (wire, &node.getUndoManager());
    return true;
}

// The graph is built anew for each question, so the trial wire added below touches no real
// connection.
Error ModulatedDocument::Connections::findObstacle (const ModulationSource& source) const
{
    WiringGraph graph (sources.getSources());

    // If the owner already modulates the source, directly or through others, the new wire would
    // close a circle: with A feeding B, a wire from B to A is refused.
    if (owner != nullptr && graph.reaches (*owner, source))
        return "a wire from " + source.getDisplayName() + " to " + owner->getDisplayName() + " makes a modulation loop";

    graph.addWire (source, owner);

    // The count includes the wire in question, and exactly instanceBudget is still allowed.
    if (graph.countInstances() > WiringGraph::instanceBudget)
        return "the wires from " + source.getDisplayName() + " need more than "
               + juce::String (WiringGraph::instanceBudget) + " modulation instances";

    return {};
}

ModulatedDocument::ModulatedDocument (juce::AudioProcessor& owner, ModulationSources& sources, Globals& patchGlobals,
                                      const juce::Identifier& type, ParameterLayout layout, Properties defaults)
    : MappedDocument (owner, patchGlobals, type, std::move (layout), std::move (defaults)), connections { sources }
{
    for (auto* parameter : getParameters())
    {
        if (auto* modulated = dynamic_cast<ModulatedParameter*> (parameter))
        {
            modulated->connections = &connections;
            modulatedParameters.push_back (modulated);
        }
    }
}

// The base destructor can no longer reach this class's releaseState, so the links are dropped
// here.
ModulatedDocument::~ModulatedDocument() { dropLinks(); }

void ModulatedDocument::releaseState()
{
    dropLinks();
    MappedDocument::releaseState();
}

Error ModulatedDocument::adoptState()
{
    // Stops at the first wire refused; the links made before it stay in place.
    for (auto* parameter : modulatedParameters)
        for (const auto& child : parameter->getNode().tree)
            if (auto error = linkNode (*parameter, child))
                return error;

    return MappedDocument::adoptState();
}

void ModulatedDocument::dropLinks()
{
    for (auto* parameter : modulatedParameters)
        for (auto* link : parameter->getLinks())
            parameter->dropLink (*link);
}

Error ModulatedDocument::linkNode (ModulatedParameter& parameter, const juce::ValueTree& node)
{
    auto* source =
        node.hasType (nodes::modulation) ? connections.sources.getSource (node[attributes::source]) : nullptr;

    // Other kinds of node, unknown sources and wires already linked are passed over without an
    // error.
    if (source == nullptr || parameter.findLink (node) != nullptr)
        return {};

    if (auto obstacle = connections.findObstacle (*source))
        return obstacle;

    parameter.addLink (*source, node);
    return {};
}

ModulatedParameter* ModulatedDocument::getModulatedParameterOfNode (const juce::ValueTree& node) const
{
    return dynamic_cast<ModulatedParameter*> (getParameterOfNode (node));
}

void ModulatedDocument::valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& attribute)
{
    MappedDocument::valueTreePropertyChanged (node, attribute);

    if (attribute != attributes::scale)
        return;

    if (auto* parameter = getModulatedParameterOfNode (node.getParent()))
    {
        if (auto* link = parameter->findLink (node))
        {
            link->applyStoredScale();
            parameter->readersNotifier.notify();
        }
    }
}

void ModulatedDocument::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    MappedDocument::valueTreeChildAdded (parent, child);

    // Undoing a removal arrives here too and links the wire again.
    if (auto* parameter = getModulatedParameterOfNode (parent))
        linkNode (*parameter, child);
}

void ModulatedDocument::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index)
{
    MappedDocument::valueTreeChildRemoved (parent, child, index);

    // The node is already out of the tree, so the parameter is found through parent rather than
    // through child.
    if (auto* parameter = getModulatedParameterOfNode (parent))
        if (auto* link = parameter->findLink (child))
            parameter->dropLink (*link);
}
} // namespace kiv
