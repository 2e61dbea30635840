#pragma once

#include <juce_core/juce_core.h>

namespace kiv
{
/** Moves a file to the desktop's trash, from where the user can restore it. Returns whether the file is no longer in
    its place; after a failure it is untouched.
*/
[[nodiscard]] bool moveToTrash (const juce::File& file);
} // namespace kiv
