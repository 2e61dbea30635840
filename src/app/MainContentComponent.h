#pragma once

#include "app/StatusBarComponent.h"
#include "editor/mappings/MappingsWindowOpener.h"
#include "widgets/layout/Opaque.h"

namespace app
{
/** What the window holds: the editor above the status bar. It takes its size from the editor. Message thread. */
struct MainContentComponent final : kiv::Opaque<juce::Component>, private juce::ComponentListener
{
    explicit MainContentComponent (ProcessorHolder& processorHolder);
    ~MainContentComponent() override;

    void showSettings();

    void resized() override;

private:
    void showMuteNotification();
    void componentMovedOrResized (juce::Component&, bool, bool) override;

    ProcessorHolder& holder;
    const std::unique_ptr<juce::AudioProcessorEditor> editor;
    StatusBarComponent statusBar;
    kiv::common::MappingsWindowOpener mappingsWindowOpener;
};
} // namespace app
