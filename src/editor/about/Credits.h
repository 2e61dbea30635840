/*
 * Holds the credits as a constant list of roles and names, in the order in which the about box
 * draws them.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace kiv::common
{
struct Credit
{
    juce::String role;
    juce::StringArray names;
};

inline const std::vector<Credit> credits {
    { "Lead", { "KIV Tools" } },
    { "Design & Development", { "Engine team", "Sound team" } },
    { "Development interns", { "Tools team" } },
    { "Interface design", { "Interface team" } },
    { "Contributors", { "Preset team", "Test team" } },
};
} // namespace kiv::common
