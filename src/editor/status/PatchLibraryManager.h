#pragma once

#include <juce_core/juce_core.h>

#include <map>

namespace kiv::common
{
/** Reads folders of patches into one tree. */
struct PatchLibraryManager
{
    /** Numbers by their value and letters whatever their case, yet no two different names are equal. */
    struct NaturalOrder
    {
        bool operator() (const juce::String& first, const juce::String& second) const;
    };

    /** A folder if it has children, and otherwise a patch. */
    struct Entry
    {
        juce::String path;
        std::map<juce::String, Entry, NaturalOrder> children;
    };

    /** Merges the patches below the folder into the entry. They hide those of the same place and name. */
    static void addFolder (const juce::File& folder, Entry& entry);
};
} // namespace kiv::common
