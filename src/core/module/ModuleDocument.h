#pragma once

#include "core/modulation/ModulatedDocument.h"

namespace kiv
{
/** The document of a unit or a modulation source, which can be locked as a whole against randomisation. */
struct ModuleDocument : ModulatedDocument
{
    using ModulatedDocument::ModulatedDocument;

    /** Any thread. */
    bool isLocked() const noexcept { return locked; }

    /** Writes through the undo manager, and stays bound across loads. */
    juce::Value getLockValue();

    /** One undo step, named after the module. */
    void toggleLocked (const juce::String& moduleName);

    /** The module's name, numbered when it has siblings of its type. */
    juce::String getOwnerName() const override;

protected:
    Error adoptState() override;
    void valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& attribute) override;

private:
    RTValue<bool> locked;
};
} // namespace kiv
