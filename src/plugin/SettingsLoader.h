#pragma once

#include "patch/SettingsStore.h"

namespace plugin
{
/** A base class, so that the settings exist before the processor and are saved after it. All the instances in a
    process share one store: each with its own would overwrite what the others wrote.
*/
struct SettingsLoader
{
    juce::PropertySet& getSettingsStore() const noexcept { return store->getUserSettings(); }

private:
    juce::SharedResourcePointer<kiv::common::SettingsStore> store;
};
} // namespace plugin
