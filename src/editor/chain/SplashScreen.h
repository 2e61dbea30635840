#pragma once

#include "editor/ModuleSelector.h"
#include "editor/chain/RecentFilesSelector.h"

namespace kiv::common
{
/** What an empty chain shows: the unit types and, where there is room, the recent patches. Message thread only. */
struct SplashScreen final : juce::Component
{
    explicit SplashScreen (FileManager&);

    void paint (juce::Graphics&) override;
    void resized() override;

    UnitSelector unitSelector;

private:
    RecentFilesSelector recentFiles;
};
} // namespace kiv::common
