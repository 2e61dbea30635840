#pragma once

#include "editor/ModuleLockButton.h"
#include "engine/WireViewManager.h"
#include "widgets/ModuleEditorWrapper.h"
#include "widgets/controls/ValueLabel.h"
#include "widgets/modulation/ModulationHandle.h"

namespace kiv::common
{
/** A source's frame: its editor under a close button, its name, its lock and the handle of its wires.
    It is given a height and takes its width from its type's aspect ratio. Message thread only.
*/
struct ModulationEditorWrapper final : ModuleEditorWrapper,
                                       private WireViewManager::Listener,
                                       private juce::Value::Listener,
                                       private juce::AsyncUpdater
{
    static constexpr int cornerSize = 5;

    ModulationEditorWrapper (ModulationSource&, WireViewManager&);
    ~ModulationEditorWrapper() override;

    /** The grip by which the frame is moved along the row. */
    juce::Component& getDragger() noexcept { return nameLabel; }

    /** Ends an edit of the name, if one is open, with the text typed so far. */
    void keepTypedName() { nameLabel.hideEditor (false); }

    void mouseDown (const juce::MouseEvent&) override;
    void parentHierarchyChanged() override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** May delete the frame. */
    std::function<void()> onCloseRequested;

private:
    void componentMovedOrResized (juce::Component&, bool, bool) override {}
    void showAllWiresChanged (bool shown, bool) override { handle.setWiresVisible (shown); }
    void valueChanged (juce::Value&) override;
    void handleAsyncUpdate() override;

    void setUpNameLabel();
    void rename();
    void layOutHeader (juce::Rectangle<int> header);

    ModulationSource& source;
    WireViewManager& wireView;
    Button closeButton;
    ModuleLockButton lockButton;
    ModulationHandle handle;
    juce::Value nameValue;
    ValueLabel nameLabel;
};
} // namespace kiv::common
