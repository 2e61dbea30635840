#pragma once

#include "editor/DeviceChainDragHandler.h"
#include "editor/modulation/ModulationEditorWrapper.h"
#include "engine/ModulationGraphProcessor.h"
#include "widgets/layout/Opaque.h"

namespace kiv::common
{
/** The sources' frames side by side, then the button that adds one. It is given a height and chooses its own width.
    Its edits go to the graph's document and its frames follow the graph. Message thread only.
*/
struct ModulationGraphEditor final : Opaque<juce::Component>, private ModuleGraphProcessor::Listener
{
    ModulationGraphEditor (ModulationGraphProcessor&, WireViewManager&);
    ~ModulationGraphEditor() override;

    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

private:
    void moduleAdded (int index, ModuleProcessorWrapper&) override;
    void moduleRemoved (int index) override;
    void moduleMoved (int from, int to) override;

    void offerSources();
    void addSource (const juce::Identifier& type);
    int findFreeId() const;

    ModulationGraphProcessor& graph;
    WireViewManager& wireView;
    juce::OwnedArray<ModulationEditorWrapper> wrappers;
    DeviceChainDragHandler dragHandler;
    Button addButton;
};
} // namespace kiv::common
