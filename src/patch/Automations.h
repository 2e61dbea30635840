#pragma once

#include "core/mapping/AutomationParameter.h"
#include "core/realtime/RTList.h"
#include "patch/Mappings.h"

namespace kiv::common
{
/** The plug-in's automation slots, connected to parameters as their "automation" attributes say.
    Message thread, except for update.
*/
struct Automations final : Mappings, private Document::Listener
{
    using Listener = Mappings::Listener;

    static constexpr int numSlots = 64;

    /** What the main document needs for the slots. */
    static void addSlots (ParameterLayout& layout);
    static void addProperties (Properties& properties);

    /** The main document is followed too only if it is among the fixed ones. */
    Automations (Document& mainDocument, ModuleGraphProcessor& units, ModuleGraphProcessor& modulations,
                 const std::vector<MappedDocument*>& fixedDocuments);
    ~Automations() override;

    /** Null outside 1 to numSlots. */
    AutomationParameter* getSlot (int slotNumber) const noexcept;

    /** In the order of the slots. */
    void forEachMappedParameter (const std::function<void (MappableParameter&)>& visit) override;

    /** Gives the parameter the next free slot after the one used last, as one undo step. */
    void automateParameter (MappableParameter& parameter) override;

    /** Hands the host's moves to the parameters before a block. Audio thread. */
    void takeHostMoves() noexcept;

    /** Counts the holds down once the block has been played and recorded, so that a glide lasts the whole hold.
        Audio thread. */
    void countHoldsDown (float sampleRate) noexcept;

    /** Called when automateParameter finds every slot taken. */
    std::function<void()> onNoFreeSlot;

private:
    void automationRemoved (MappableParameter& parameter) override;
    void automationChanged (MappableParameter& parameter, int slotNumber) override;
    void targetConnected (MappableParameter& parameter) override;
    void targetDisconnected (MappableParameter& parameter) override;
    void documentLoaded (Document&) override;

    void connectOrForget (MappableParameter& parameter, int slotNumber);
    bool connectIfFree (MappableParameter& parameter, int slotNumber);

    Document& mainDocument;
    std::vector<AutomationParameter*> slots;
    RTArray<AutomationParameter> connectedSlots;
};
} // namespace kiv::common
