#pragma once

#include <juce_core/juce_core.h>

// Use these instead of File::revealToUser and URL::launchInDefaultBrowser: on Linux those go through a shell,
// which would run a folder's name as a command. Message thread only.

namespace kiv
{
/** Shows the file or folder in the desktop's file manager. False when it is missing or nothing could be started. */
bool revealToUser (const juce::File& file);

/** False when the address is not an http or https one, or nothing could be started. */
bool launchInDefaultBrowser (const juce::URL& url);
} // namespace kiv
