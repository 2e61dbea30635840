#pragma once

#include "core/document/MappedDocument.h"
#include "core/modulation/ModulationSource.h"

namespace kiv
{
/** A document whose parameters take wires: it keeps their links in step with their "MODULATION" nodes. */
struct ModulatedDocument : MappedDocument
{
    struct Connections
    {
        /** Adds a wire through the undo manager, at full scale or at none; the flag begins and names a transaction.
            Returns false, and changes nothing, for a wire that findObstacle refuses.
        */
        bool connect (ModulationSource& source, ModulatedParameter& parameter, bool nameUndoStep, bool zeroRange);

        /** Why a wire from the source into this document is impossible: a loop, or too many instances. */
        Error findObstacle (const ModulationSource& source) const;

        ModulationSources& sources;

        /** The source whose document this is; null for a unit's. */
        const ModulationSource* owner = nullptr;
    };

    ModulatedDocument (juce::AudioProcessor& processor, ModulationSources& sources, Globals& globals,
                       const juce::Identifier& type, ParameterLayout layout, Properties defaultProperties);
    ~ModulatedDocument() override;

    Connections connections;

protected:
    void releaseState() override;
    Error adoptState() override;

    void valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& attribute) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;

private:
    ModulatedParameter* getModulatedParameterOfNode (const juce::ValueTree& node) const;
    Error linkNode (ModulatedParameter& parameter, const juce::ValueTree& node);
    void dropLinks();

    std::vector<ModulatedParameter*> modulatedParameters;
};
} // namespace kiv
