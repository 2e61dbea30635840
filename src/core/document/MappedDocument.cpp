/*
 * Translates the MIDI and automation attributes of parameter nodes into calls to mapping
 * listeners. A new listener, or a newly loaded state, brings a full report of the mappings
 * present; later changes are reported one by one. Targets are disconnected before a load and on
 * destruction.
 */
#include "core/document/MappedDocument.h"

#include "core/Identifiers.h"
#include "core/mapping/AutomationParameter.h"
#include "core/mapping/MidiControl.h"

namespace kiv
{
namespace
{
void reportMidi (MappedDocument::Listener& listener, MappableParameter& parameter)
{
    // The node's present content decides, so undoing a new mapping is reported as a removal
    // without a case of its own.
    if (const auto node = parameter.getNode().tree; node.hasProperty (attributes::midi))
        listener.midiMappingChanged (parameter, node[attributes::midi].toString());
    else
        listener.midiMappingRemoved (parameter);
}

void reportAutomation (MappedDocument::Listener& listener, MappableParameter& parameter)
{
    if (const auto node = parameter.getNode().tree; node.hasProperty (attributes::automation))
        listener.automationChanged (parameter, static_cast<int> (node[attributes::automation]));
    else
        listener.automationRemoved (parameter);
}
} // namespace

MappedDocument::~MappedDocument()
{
    // Cannot be left to the base destructor, which runs when the mapping listeners are gone and
    // overrides of this class are no longer reached.
    disconnectTargets();
    mappingListeners.call (&Listener::documentWillBeDestroyed, *this);
}

void MappedDocument::addMappingListener (Listener* listener)
{
    if (mappingListeners.contains (listener))
        return;

    mappingListeners.add (listener);
    reportMappings (*listener);
}

void MappedDocument::releaseState() { disconnectTargets(); }

Error MappedDocument::adoptState()
{
    // Mappings that only the old state had are not reported as removed; releaseState() has already
    // disconnected their targets.
    mappingListeners.call ([this] (Listener& listener) { reportMappings (listener); });
    return {};
}

void MappedDocument::disconnectTargets()
{
    for (auto* parameter : getParameters())
    {
        if (auto* control = parameter->getMidiControl())
            control->disconnect();

        if (auto* slot = parameter->getAutomationParameter())
            slot->disconnect();
    }
}

void MappedDocument::reportMappings (Listener& listener)
{
    for (auto* parameter : getParameters())
    {
        const auto node = parameter->getNode().tree;

        if (node.hasProperty (attributes::midi))
            reportMidi (listener, *parameter);

        if (node.hasProperty (attributes::automation))
            reportAutomation (listener, *parameter);
    }
}

void MappedDocument::valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& attribute)
{
    // Goes first, so the document's own bookkeeping is done before mapping listeners react.
    Document::valueTreePropertyChanged (node, attribute);

    if (attribute != attributes::midi && attribute != attributes::automation)
        return;

    const auto report = attribute == attributes::midi ? reportMidi : reportAutomation;

    if (auto* parameter = getParameterOfNode (node))
        mappingListeners.call ([&] (Listener& listener) { report (listener, *parameter); });
}
} // namespace kiv
