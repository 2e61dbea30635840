#pragma once

#include "core/document/Document.h"

namespace kiv
{
/** Rounds every one of these pitches to a semitone, in one undo step. With an offset, in semitones, it is the sum of
    the two that is rounded. Message thread.
*/
void quantizePitches (Document&, std::span<const juce::Identifier> pitches, float offset = 0.0f);
} // namespace kiv
