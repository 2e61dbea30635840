#pragma once

#include <juce_core/juce_core.h>

namespace kiv
{
/** Text from a literal with characters beyond ASCII, which juce::String's plain constructor refuses. */
inline juce::String utf8 (const char* text) { return juce::String::fromUTF8 (text); }
} // namespace kiv
