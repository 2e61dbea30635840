#pragma once

#include <juce_core/juce_core.h>

namespace kiv
{
/** Has a file written beside the target and renames it over the target only when it is complete, so that a failure
    leaves the old contents and no litter. Returns whether the target now has the new contents. Any thread but the
    audio thread.

    The writer returns whether it succeeded, and must be done with the stream by then.
*/
[[nodiscard]] bool writeFileSafely (const juce::File& target, const std::function<bool (juce::OutputStream&)>& write);

/** A stream that passes everything on to one that it does not own, for writers that delete the stream they are given.
 */
std::unique_ptr<juce::OutputStream> borrowStream (juce::OutputStream& stream);
} // namespace kiv
