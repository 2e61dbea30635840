#pragma once

#include <juce_core/juce_core.h>

namespace kiv::test
{
/** A new, empty folder that is deleted with its contents when this object dies. */
struct TemporaryFolder
{
    TemporaryFolder();
    ~TemporaryFolder();

    /** A path inside the folder. Nothing is created. */
    juce::File getChildFile (juce::StringRef relativePath) const { return folder.getChildFile (relativePath); }

    const juce::File folder;

    JUCE_DECLARE_NON_COPYABLE (TemporaryFolder)
};
} // namespace kiv::test
