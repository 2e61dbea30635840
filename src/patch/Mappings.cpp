/*
 * Keeps the set of documents whose mappings a bank listens to, and passes changes of assignments
 * on to the bank's listeners.
 */
#include "patch/Mappings.h"

#include "core/module/ModuleProcessorWrapper.h"

namespace kiv::common
{
Mappings::Mappings (ModuleGraphProcessor& units, ModuleGraphProcessor& modulations) : graphs { &units, &modulations } {}

Mappings::~Mappings()
{
    cancelPendingUpdate();

    for (auto* graph : graphs)
        graph->removeListener (this);

    for (auto* document : documents)
        document->removeMappingListener (this);
}

// Following can call overrides of the derived class, so its members must be ready: MidiControls
// builds its controls first.
void Mappings::startFollowing (const std::vector<MappedDocument*>& fixedDocuments)
{
    for (auto* document : fixedDocuments)
        follow (*document);

    for (auto* graph : graphs)
        graph->addListener (this);
}

int Mappings::getHoldUnitsPerBlock (float sampleRate) noexcept
{
    // The divisor is at least blockSize, so a rate of zero does no harm and a block counts as one
    // second at most.
    const auto blockSeconds = static_cast<float> (blockSize) / std::max (sampleRate, static_cast<float> (blockSize));
    return static_cast<int> (blockSeconds * static_cast<float> (MappingTarget::holdUnitsPerSecond));
}

void Mappings::follow (MappedDocument& document)
{
    documents.addIfNotAlreadyThere (&document);
    document.addMappingListener (this);
}

void Mappings::moduleAdded (int, ModuleProcessorWrapper& module)
{
    if (auto* document = dynamic_cast<MappedDocument*> (&module.getDocument()))
        follow (*document);
}

// This is how a removed module's document leaves the list, since moduleRemoved does nothing. A
// pointer left behind would dangle in the destructor.
void Mappings::documentWillBeDestroyed (MappedDocument& document) { documents.removeFirstMatchingValue (&document); }

// Several changes before the message loop gets here end in a single call.
void Mappings::handleAsyncUpdate() { listeners.call (&Listener::mappingsChanged); }
} // namespace kiv::common
