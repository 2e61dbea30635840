#pragma once

#include "app/StatusBarComponent.h"
#include "editor/mappings/MappingsWindowOpener.h"
#include "widgets/layout/Opaque.h"

namespace app
{
/** What the window holds: the editor above the status bar. It takes its size from the editor, unless the window is made
    smaller than the editor can be. Message thread.
*/
struct MainContentComponent final : kiv::Opaque<juce::Component>, private juce::ComponentListener
{
    explicit MainContentComponent (ProcessorHolder& processorHolder);
    ~MainContentComponent() override;

    void showSettings();

    void resized() override;

private:
    /** Below this the editor is cut off after all, since nothing in it could be read. */
    static constexpr float smallestScale = 0.1f;

    void showMuteNotification();
    void fitEditorInto (juce::Rectangle<int> area);
    void componentMovedOrResized (juce::Component&, bool, bool) override;

    ProcessorHolder& holder;
    const std::unique_ptr<juce::AudioProcessorEditor> editor;
    StatusBarComponent statusBar;
    kiv::common::MappingsWindowOpener mappingsWindowOpener;
};
} // namespace app
