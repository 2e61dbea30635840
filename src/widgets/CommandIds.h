/*
 * Builds command identifiers from four-letter codes at compile time.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv::commands
{
// The first letter takes the highest byte: "Undo" gives 0x556E646F. The fifth element is the
// terminating null.
constexpr juce::CommandID makeId (const char (&code)[5])
{
    return code[0] << 24 | code[1] << 16 | code[2] << 8 | code[3];
}

inline constexpr auto resetZoom = makeId ("ReZo");
inline constexpr auto zoomIn = makeId ("ZoIn");
inline constexpr auto zoomOut = makeId ("ZoOu");
inline constexpr auto undo = makeId ("Undo");
inline constexpr auto redo = makeId ("Redo");
inline constexpr auto showWires = makeId ("Wire");
inline constexpr auto randomize = makeId ("Rand");
} // namespace kiv::commands
