/*
 * Keeps the slots of the main document connected to the parameters that claim them. The
 * "automation" attribute is the lasting record and the connection follows from it:
 * automateParameter only writes the attribute, and automationChanged makes the connection. While a
 * patch loads, claims that fail are kept, and documentLoaded settles them at the end. The message
 * thread maintains connectedSlots as slots connect and disconnect, and the audio thread walks that
 * list around each block.
 */
#include "patch/Automations.h"

#include "core/Identifiers.h"

namespace kiv::common
{
namespace
{
const juce::Identifier lastUsedSlot { "last_used_automation" };
} // namespace

void Automations::addSlots (ParameterLayout& layout)
{
    // Slots are numbered from 1, and getSlot finds them by position, so they must be added in
    // ascending order.
    for (int number = 1; number <= numSlots; ++number)
        layout.add<AutomationParameter> (number);
}

// Zero stands for no slot used yet, which makes slot 1 the first to be tried.
void Automations::addProperties (Properties& properties) { properties[lastUsedSlot] = 0; }

Automations::Automations (Document& document, ModuleGraphProcessor& units, ModuleGraphProcessor& modulations,
                          const std::vector<MappedDocument*>& fixedDocuments)
    : Mappings (units, modulations), mainDocument (document)
{
    for (auto* parameter : mainDocument.getParameters())
    {
        if (auto* slot = dynamic_cast<AutomationParameter*> (parameter))
        {
            // The list is filled before any document is followed, because connecting a parameter
            // looks its slot up here.
            slots.push_back (slot);
            slot->MappingTarget::addListener (this);
        }
    }

    mainDocument.addListener (this);
    startFollowing (fixedDocuments);
}

Automations::~Automations()
{
    mainDocument.removeListener (this);

    for (auto* slot : slots)
    {
        // Disconnected while this object still listens, so that targetDisconnected can take the
        // slot off the audio thread's list.
        slot->disconnect();
        slot->MappingTarget::removeListener (this);
    }
}

AutomationParameter* Automations::getSlot (int slotNumber) const noexcept
{
    // Slot numbers may come from a stored patch, so any integer has to be accepted here.
    return slotNumber >= 1 && slotNumber <= std::ssize (slots) ? slots[static_cast<std::size_t> (slotNumber - 1)]
                                                               : nullptr;
}

void Automations::forEachMappedParameter (const std::function<void (MappableParameter&)>& visit)
{
    for (auto* slot : slots)
        if (auto* parameter = slot->getConnectedParameter())
            visit (*parameter);
}

void Automations::automateParameter (MappableParameter& parameter)
{
    if (parameter.getAutomationParameter() != nullptr)
        return;

    // A slot that was just given up is reused last, since the host may still have a curve for it.
    const auto lastUsed = std::clamp (static_cast<int> (mainDocument.getProperty (lastUsedSlot)), 0, numSlots);

    for (int step = 0; step < numSlots; ++step)
    {
        // Wraps around: after slot 64 comes 1, and after slot 3 the search runs from 4 to 64, then
        // 1 to 3.
        const auto number = (lastUsed + step) % numSlots + 1;

        if (getSlot (number)->getConnectedParameter() == nullptr)
        {
            // Opened before both writes, so that one undo takes back the claim and the last used
            // slot together.
            mainDocument.getUndoManager().beginNewTransaction ("automate '" + parameter.getQualifiedName() + "'");
            parameter.getNode().setAutomation (number);
            mainDocument.getPropertyAsValue (lastUsedSlot) = number;
            return;
        }
    }

    juce::NullCheckedInvocation::invoke (onNoFreeSlot);
}

void Automations::automationRemoved (MappableParameter& parameter)
{
    if (auto* slot = parameter.getAutomationParameter())
        slot->disconnect();
}

void Automations::automationChanged (MappableParameter& parameter, int slotNumber)
{
    // Comes first, so that a parameter that is given its own slot again finds it free.
    automationRemoved (parameter);

    // A patch loads section by section, so a slot may still belong to the patch that is leaving: see documentLoaded.
    if (mainDocument.getGlobals().isLoading())
        connectIfFree (parameter, slotNumber);
    else
        connectOrForget (parameter, slotNumber);
}

void Automations::documentLoaded (Document&)
{
    // The load has just given the slots stored values; connecting anew makes them show their parameters' again.
    for (auto* slot : slots)
        if (auto* parameter = slot->getConnectedParameter())
            slot->connect (*parameter);

    // Settles the claims left open during the load. If two unconnected parameters claim slot 5,
    // the first in document order gets it and the other loses its attribute.
    for (auto* document : getDocuments())
        for (auto* parameter : document->getParameters())
            if (const auto node = parameter->getNode().tree;
                node.hasProperty (attributes::automation) && parameter->getAutomationParameter() == nullptr)
                connectOrForget (*parameter, node[attributes::automation]);
}

void Automations::connectOrForget (MappableParameter& parameter, int slotNumber)
{
    // A claim left in the patch could take the slot from its owner at the next load.
    if (! connectIfFree (parameter, slotNumber))
        parameter.getNode().tree.removeProperty (attributes::automation, nullptr);
}

bool Automations::connectIfFree (MappableParameter& parameter, int slotNumber)
{
    auto* slot = getSlot (slotNumber);
    // A slot may itself be among the followed parameters, and must not be driven by another slot.
    const auto isSlotItself = dynamic_cast<AutomationParameter*> (&parameter) != nullptr;

    if (slot == nullptr || slot->getConnectedParameter() != nullptr || isSlotItself)
        return false;

    slot->connect (parameter);
    return true;
}

void Automations::targetConnected (MappableParameter& parameter)
{
    // Relies on the parameter already knowing its slot when this is called.
    connectedSlots.edit ([&] (auto& connected) { connected.push_back (parameter.getAutomationParameter()); });
    triggerAsyncUpdate();
}

void Automations::targetDisconnected (MappableParameter& parameter)
{
    // The parameter must still name its slot here, or nothing would match and the audio thread
    // would go on using the slot.
    connectedSlots.edit ([&] (auto& connected) { std::erase (connected, parameter.getAutomationParameter()); });
    triggerAsyncUpdate();
}

void Automations::takeHostMoves() noexcept
{
    for (auto* slot : connectedSlots.hold())
        slot->takeHostMove();
}

void Automations::countHoldsDown (float sampleRate) noexcept
{
    // The same for all slots in a block, so it is worked out once.
    const auto elapsedUnits = getHoldUnitsPerBlock (sampleRate);

    for (auto* slot : connectedSlots.hold())
        slot->countDown (elapsedUnits);
}
} // namespace kiv::common
