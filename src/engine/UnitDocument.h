#pragma once

#include "core/module/ModuleDescription.h"
#include "core/module/ModuleDocument.h"
#include "core/realtime/RTList.h"
#include "engine/UnitIdentifiers.h"

namespace kiv::common
{
/** A unit's document, with its eight snapshot slots. A slot in which nothing is stored recalls the factory's snapshot.
    Message thread unless noted.
*/
struct UnitDocument final : ModuleDocument
{
    static constexpr int numSnapshots = 8;

    struct Listener
    {
        virtual ~Listener() = default;

        /** A slot may have been filled or emptied. */
        virtual void snapshotsChanged() {}
        virtual void snapshotStored (int /*index*/) {}
    };

    struct Snapshot
    {
        /** Reads a slot's tree or a unit's, leaving out what is excluded, locked or unknown. */
        Snapshot (const UnitDocument& document, const juce::ValueTree& tree);

        /** Real values. Meta parameters come first, so that they can preset the ramps of those that they govern. */
        std::vector<std::pair<FloatParameter*, float>> parameters;
        std::vector<std::pair<juce::Identifier, juce::var>> properties;
    };

    UnitDocument (juce::AudioProcessor& owner, ModulationSources& sources, Globals& patchGlobals,
                  const ModuleDescription& description);

    /** The parameters that snapshots and randomisation move. Any thread. */
    const std::vector<FloatParameter*>& getSnapshotParameters() const noexcept { return snapshotParameters; }

    bool hasStoredSnapshot (int index) const { return findSlotTree (index).isValid(); }

    // Both join the open undo transaction.
    void storeSnapshot (int index);
    void removeSnapshot (int index);

    /** Starts the ramps to a slot's values. Audio thread. */
    void recallParameters (int index, float incrementPerBlock) noexcept;

    /** Has the message thread apply a slot's other state, unless that is cancelled first. Any thread. */
    void recallPropertiesLater (int index) noexcept;
    void cancelPropertiesRecall() noexcept { lastRecalledSnapshot = -1; }

    /** Applies a slot's other state now, in the open undo transaction. */
    void recallPropertiesAsEdit (int index);

    using ModuleDocument::addListener;
    using ModuleDocument::removeListener;
    void addListener (Listener* listener) { snapshotListeners.add (listener); }
    void removeListener (Listener* listener) { snapshotListeners.remove (listener); }

private:
    /** What each slot recalls. A published snapshot never changes. */
    using Slots = std::array<std::shared_ptr<const Snapshot>, numSnapshots>;

    Error adoptState() override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;

    bool isExcluded (const juce::String& id) const { return excludedIdentifiers.contains (id); }
    juce::ValueTree findSlotTree (int index) const;
    Snapshot readFactorySnapshot (int index) const;
    std::shared_ptr<const Snapshot> getSnapshot (int index) const;
    void publishSlots();
    void applyRecalledProperties();

    juce::StringArray excludedIdentifiers;
    std::vector<FloatParameter*> snapshotParameters;
    juce::ValueTree snapshotsTree;
    Slots factorySnapshots;
    RTShared<Slots> slots;
    juce::ListenerList<Listener> snapshotListeners;

    std::atomic<int> lastRecalledSnapshot { -1 };
    Notifier recalled;
    Notifier::PooledTimerListener<30> recalledListener { { &recalled } };
};
} // namespace kiv::common
