#pragma once

#include <juce_core/juce_core.h>

/** What the document of every unit holds, whatever its type. */
namespace kiv::common::unitIds
{
/** The parent of all units in a patch. */
inline const juce::Identifier chain { "units" };

inline const juce::Identifier bypass { "bypass" };
inline const juce::Identifier randomize { "randomize" };
inline const juce::Identifier snapshot { "snapshot" };

inline const juce::Identifier editorAspectRatio { "editorAspectRatio" };
inline const juce::Identifier editorMaximized { "editorMaximized" };

/** The child that holds the stored snapshots. */
inline const juce::Identifier snapshots { "snapshots" };
} // namespace kiv::common::unitIds
