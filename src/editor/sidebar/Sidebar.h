#pragma once

#include "editor/recording/RecordEditor.h"
#include "engine/MainProcessor.h"
#include "widgets/ModuleEditorWrapper.h"
#include "widgets/controls/Slider.h"
#include "widgets/layout/WithLabel.h"

namespace kiv::common
{
/** The column beside the patch: the gain stages, the global controls and the recording pane.
    It chooses its own width, which follows the channel count. Message thread only.
*/
struct Sidebar final : juce::Component, private juce::ComponentListener, private Button::Listener
{
    explicit Sidebar (MainProcessor& processor);
    ~Sidebar() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    juce::Rectangle<int> getColumn() const;
    void layOutStages (juce::Rectangle<int>& area);
    void layOutControls (juce::Rectangle<int> area);

    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;
    void valueSet (Button&, bool isOn, bool alone) override;

    juce::PropertySet& settings;
    ModuleEditorWrapper inputEditor, outputEditor;
    Button limiterButton;
    RecordEditor recordEditor;
    WithLabel<Slider> morphTime;
    Slider randomAmount;
    Button randomizeButton;
};
} // namespace kiv::common
