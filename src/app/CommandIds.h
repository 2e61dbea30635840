/*
 * Gathers the program's own command ids and the shared ones under app::commands, so an id added
 * here must differ from the shared ones too.
 */
#pragma once

#include "widgets/CommandIds.h"

// The commands that only the program has.
namespace app::commands
{
using namespace kiv::commands;

inline constexpr auto newDocument = makeId ("ReSt");
inline constexpr auto open = makeId ("Open");
inline constexpr auto save = makeId ("Save");
inline constexpr auto saveAs = makeId ("SaAs");
inline constexpr auto screenshot = makeId ("Snap");
inline constexpr auto showAbout = makeId ("Abou");
inline constexpr auto showSettings = makeId ("ShSe");
inline constexpr auto randomizeColours = makeId ("RanC");
// JUCEApplication itself answers this id, by calling systemRequestedQuit().
inline constexpr juce::CommandID quit = juce::StandardApplicationCommandIDs::quit;
} // namespace app::commands
