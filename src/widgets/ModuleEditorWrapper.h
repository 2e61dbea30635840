#pragma once

#include "core/module/ModuleProcessorWrapper.h"
#include "widgets/layout/ResponsiveDesign.h"

namespace kiv
{
/** The frame round a module's editor. It deletes the editor before the module's processor goes and builds another
    for the next, so an editor may keep plain references to its processor and its channel infos.

    The module must outlive the frame. Message thread only.
*/
struct ModuleEditorWrapper : juce::AudioProcessorEditor, ModuleProcessorWrapper::Listener, juce::ComponentListener
{
    explicit ModuleEditorWrapper (ModuleProcessorWrapper& shownModule);
    ~ModuleEditorWrapper() override;

    /** Null while the module has no processor. */
    juce::Component* getModuleEditor() const { return moduleEditor.get(); }

    void resized() override;

protected:
    /** Places the container, and in it the editor or the notice that stands in for it. */
    void setContentBounds (juce::Rectangle<int> bounds);

    void processorWillChange() override;
    void processorChanged (ModuleProcessor&) override;
    void layoutUnsupported() override;

    /** Gives the frame the size that the editor has chosen for itself. */
    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;

    ModuleProcessorWrapper& moduleWrapper;
    ResponsiveDesign::ContainerComponent container;

private:
    juce::Label unsupportedLayoutLabel { {}, "Unsupported audio I/O configuration" };
    std::optional<ChannelInfos> channelInfos;
    std::unique_ptr<juce::Component> moduleEditor;
};
} // namespace kiv
