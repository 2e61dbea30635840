#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <map>

namespace kiv::common
{
/** A new tree of the embedded patch, whose units hold the factory snapshots. */
juce::ValueTree readFactoryPatch();

/** A copy of the snapshots of the first unit of each type in a patch. */
std::map<juce::Identifier, juce::ValueTree> collectSnapshots (const juce::ValueTree& patch);
} // namespace kiv::common
