#pragma once

#include "core/Nocopy.h"

#include <juce_data_structures/juce_data_structures.h>

namespace kiv::common
{
/** The settings file that the program and the plug-ins share, with the one for all users behind it.
    Changes are saved a little later, and when the store is destroyed.
*/
struct SettingsStore : Nocopy
{
    SettingsStore();

    juce::PropertiesFile& getUserSettings() noexcept { return user; }

private:
    juce::PropertiesFile allUsers, user;
};
} // namespace kiv::common
