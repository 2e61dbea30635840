/*
 * Reads the embedded patch into a tree and gathers the snapshots of its units by type.
 */
#include "engine/FactoryPatch.h"

#include "core/Resources.h"
#include "engine/UnitIdentifiers.h"

namespace kiv::common
{
juce::ValueTree readFactoryPatch()
{
    auto size = 0;
    const auto* text = getNamedResource ("default_patch_kivtools", size);
    return juce::ValueTree::fromXml (juce::String::fromUTF8 (text, size));
}

std::map<juce::Identifier, juce::ValueTree> collectSnapshots (const juce::ValueTree& patch)
{
    std::map<juce::Identifier, juce::ValueTree> table;

    // emplace ignores a type that is already there, so the first unit wins. The copy has no parent
    // and can be added to another tree.
    for (const auto& unit : patch.getChildWithName (unitIds::chain))
        table.emplace (unit.getType(), unit.getChildWithName (unitIds::snapshots).createCopy());

    return table;
}
} // namespace kiv::common
