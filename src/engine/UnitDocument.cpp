/*
 * Keeps a unit's numbered snapshots: the factory's, parsed once on construction, and the user's,
 * stored as trees within the document's state. publishSlots merges both into one table, where a
 * stored slot hides the factory's, and runs again when the snapshots' tree gains or loses a child.
 * Recalls read that table. Parameters are recalled directly, while properties either wait for a
 * notification that leads to applyRecalledProperties, or are set at once by
 * recallPropertiesAsEdit.
 */
#include "engine/UnitDocument.h"

#include "core/Identifiers.h"
#include "core/document/StoredValue.h"
#include "core/text/Parsing.h"

namespace kiv::common
{
namespace
{
const auto slotTypes = makeVoiceIdentifiers<UnitDocument::numSnapshots> ("snapshot_");

/** The audio file of the patch that the factory snapshots were made in is on nobody else's disk. */
const juce::Identifier audioFileId { "source" };

juce::ValueTree makeEntry (const juce::Identifier& type, const juce::Identifier& id, const juce::var& value)
{
    return { type, { { attributes::id, id.toString() }, { attributes::value, value } } };
}
} // namespace

// Reads a stored slot and the document's whole state alike, since both hold entries of the same
// shape. Entries that are excluded or unknown to this unit are skipped, and an invalid tree gives
// an empty snapshot.
UnitDocument::Snapshot::Snapshot (const UnitDocument& document, const juce::ValueTree& tree)
{
    for (const auto& entry : tree)
    {
        const auto id = entry[attributes::id].toString();

        if (id.isEmpty() || document.isExcluded (id))
            continue;

        if (entry.hasType (nodes::data) && document.getDefaultProperties().contains (id))
            properties.emplace_back (id, entry[attributes::value]);

        if (auto* parameter = document.findParameter (id);
            parameter != nullptr && entry.hasType (nodes::parameter) && ! entry[attributes::locked])
        {
            // A value that cannot be read counts as 0 and is then clamped: in a range from 20 to
            // 20000 it becomes 20.
            const auto& range = parameter->getNormalisableRange();
            const auto value =
                std::clamp<double> (readNumber (entry[attributes::value]).value_or (0.0), range.start, range.end);
            parameters.emplace_back (parameter, static_cast<float> (value));
        }
    }

    // A meta parameter may change others, so it is recalled first and the others' own values
    // follow it. Within each group the order stays.
    std::stable_partition (parameters.begin(), parameters.end(),
                           [] (auto& entry) { return entry.first->isMetaParameter(); });
}

UnitDocument::UnitDocument (juce::AudioProcessor& owner, ModulationSources& sources, Globals& patchGlobals,
                            const ModuleDescription& description)
    : ModuleDocument (owner, sources, patchGlobals, description.identifier, description.makeParameters(),
                      description.makeProperties())
{
    // Must be filled before isExcluded is asked below, by the loop over the parameters and by each
    // Snapshot.
    for (const auto& id : description.excludedIdentifiers)
        excludedIdentifiers.add (id.toString());

    for (auto* parameter : getParameters())
        if (! isExcluded (parameter->paramID))
            snapshotParameters.push_back (parameter);

    for (size_t slot = 0; slot < factorySnapshots.size(); ++slot)
        factorySnapshots[slot] = std::make_shared<Snapshot> (readFactorySnapshot (static_cast<int> (slot)));

    publishSlots();
    recalledListener.onChange = [this] { applyRecalledProperties(); };
}

UnitDocument::Snapshot UnitDocument::readFactorySnapshot (int index) const
{
    const auto& table = getGlobals().factorySnapshots[state.getType()];
    // A slot that the table lacks gives an empty snapshot rather than none, so recalls need no
    // check for null.
    Snapshot snapshot (*this, table.getChildWithName (slotTypes[static_cast<size_t> (index)]));
    std::erase_if (snapshot.properties, [] (auto& entry) { return entry.first == audioFileId; });
    return snapshot;
}

juce::ValueTree UnitDocument::findSlotTree (int index) const
{
    return juce::isPositiveAndBelow (index, numSnapshots)
               ? snapshotsTree.getChildWithName (slotTypes[static_cast<size_t> (index)])
               : juce::ValueTree();
}

// The index must be below numSnapshots. The shared pointer keeps the snapshot alive if the table
// is published again meanwhile.
std::shared_ptr<const UnitDocument::Snapshot> UnitDocument::getSnapshot (int index) const
{
    return slots.getCopy()[static_cast<size_t> (index)];
}

void UnitDocument::publishSlots()
{
    // Starting from the factory's table lets a slot fall back to its factory snapshot once its
    // stored tree is gone. Parsing comes before the edit, which then only copies pointers.
    auto current = factorySnapshots;

    for (auto index = 0; index < numSnapshots; ++index)
        if (const auto tree = findSlotTree (index); tree.isValid())
            current[static_cast<size_t> (index)] = std::make_shared<Snapshot> (*this, tree);

    slots.edit ([&] (Slots& published) { published = current; });
    snapshotListeners.call (&Listener::snapshotsChanged);
}

void UnitDocument::storeSnapshot (int index)
{
    const Snapshot snapshot (*this, getState());
    juce::ValueTree slotTree (slotTypes[static_cast<size_t> (index)]);

    // The slot is not in the document yet, so filling it needs no undo manager: undoing the append
    // below takes it away whole.
    for (const auto& [parameter, value] : snapshot.parameters)
        slotTree.appendChild (makeEntry (nodes::parameter, parameter->getIdentifier(), toStoredValue (value)), nullptr);

    for (const auto& [id, value] : snapshot.properties)
        slotTree.appendChild (makeEntry (nodes::data, id, value), nullptr);

    removeSnapshot (index);
    snapshotsTree.appendChild (slotTree, &getUndoManager());
    snapshotListeners.call (&Listener::snapshotStored, index);
}

void UnitDocument::removeSnapshot (int index)
{
    // A patch that was edited by hand may hold a slot twice.
    while (hasStoredSnapshot (index))
        snapshotsTree.removeChild (findSlotTree (index), &getUndoManager());
}

void UnitDocument::recallParameters (int index, float incrementPerBlock) noexcept
{
    const auto held = slots.hold();

    // The lock is checked again here, since a parameter may have been locked after the snapshot
    // was made.
    for (const auto& [parameter, value] : (*held)[static_cast<size_t> (index)]->parameters)
        if (! parameter->isLocked())
            parameter->recall (value, incrementPerBlock);

    // Presets for a parameter that the snapshot lacks must not wait for another recall.
    for (auto* parameter : snapshotParameters)
        parameter->rampPresets = {};
}

void UnitDocument::recallPropertiesLater (int index) noexcept
{
    // Set before the notification, which reads it. If slots 2 and 5 are recalled before the
    // listener runs, only the properties of 5 are applied.
    lastRecalledSnapshot = index;
    recalled.notify();
}

void UnitDocument::recallPropertiesAsEdit (int index)
{
    const auto snapshot = getSnapshot (index);

    for (const auto& [id, value] : snapshot->properties)
        getPropertyAsValue (id) = value;
}

void UnitDocument::applyRecalledProperties()
{
    // Taking the index and leaving -1 in one step makes each request count once, and a further
    // notification finds nothing to do.
    const auto index = lastRecalledSnapshot.exchange (-1);

    if (index < 0)
        return;

    // A recall by a wire or a mapping stays out of the undo history, as its ramps do.
    const auto snapshot = getSnapshot (index);

    for (const auto& [id, value] : snapshot->properties)
        setProperty (id, value);
}

Error UnitDocument::adoptState()
{
    snapshotsTree = state.getOrCreateChildWithName (unitIds::snapshots, nullptr);
    // A recall still waiting from the previous state would otherwise apply its slot number to the
    // new state's snapshots.
    cancelPropertiesRecall();
    publishSlots();
    return ModuleDocument::adoptState();
}

void UnitDocument::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    ModuleDocument::valueTreeChildAdded (parent, child);

    // True only for whole slots, not for entries inside one. Undo and redo come through here too,
    // so the table follows them.
    if (parent == snapshotsTree)
        publishSlots();
}

void UnitDocument::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index)
{
    ModuleDocument::valueTreeChildRemoved (parent, child, index);

    if (parent == snapshotsTree)
        publishSlots();
}
} // namespace kiv::common
