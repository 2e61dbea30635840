#pragma once

#include "editor/MainEditor.h"
#include "editor/mappings/MappingsWindowOpener.h"
#include "editor/shell/PatchDropTarget.h"
#include "editor/shell/WindowLogo.h"
#include "editor/shell/WindowLook.h"
#include "plugin/KeyboardClaim.h"
#include "plugin/StatusBarComponent.h"
#include "plugin/TimerWhileShown.h"
#include "plugin/TitleWithProcessorInfo.h"
#include "widgets/layout/Opaque.h"

namespace plugin
{
/** What the host shows: the main editor between a title band and the status bar, or in its place the reason why the
    host's state did not load. Its size is kept in the settings and, once a patch was loaded, in the patch.
    Message thread.
*/
struct Editor final : private kiv::common::WindowLook,
                      kiv::Opaque<juce::AudioProcessorEditor>,
                      kiv::common::PatchDropTarget,
                      private kiv::Document::Listener,
                      private Processor::LoadingErrorListener,
                      private juce::AsyncUpdater
{
    explicit Editor (Processor& pluginProcessor);
    ~Editor() override;

    void resized() override;
    void childBoundsChanged (juce::Component* child) override;

private:
    static constexpr int growCheckIntervalMs = 20;

    void takeInitialSize();
    void growIfShown();
    void placeErrorPanel();
    void storeSizeInPatch();
    void showLoadingError();

    kiv::common::FileManager& getFileManager() override { return owner.fileManager; }

    // A host may load a state on any thread, so these two only take note.
    void documentLoaded (kiv::Document& document) override;
    void loadingError (const juce::String&) override { triggerAsyncUpdate(); }
    void handleAsyncUpdate() override;

    Processor& owner;
    TitleWithProcessorInfo title;
    kiv::common::Overlay bypassShade;
    kiv::common::WindowLogo logo;
    StatusBarComponent statusBar;
    kiv::common::MainEditor mainEditor;
    juce::AlertWindow errorPanel { "Loading error", {}, juce::MessageBoxIconType::WarningIcon };
    juce::ResizableCornerComponent resizeCorner { this, getConstrainer() };
    kiv::common::MappingsWindowOpener mappingsWindowOpener;
    kiv::AsyncParameterListener bypassListener;

    KeyboardClaim keyboardClaim { *this };

    bool patchKeepsSize = false;
    std::optional<juce::Rectangle<int>> loadedSize, sizeOnceShown;
    TimerWhileShown growOnceShown { *this, growCheckIntervalMs, [this] { growIfShown(); } };
};
} // namespace plugin
