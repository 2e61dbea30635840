#pragma once

#include "editor/modulation/ModulationGraphEditor.h"
#include "widgets/layout/Viewport.h"

namespace kiv::common
{
/** The modulation pane: the row of sources in a view that scrolls sideways. Message thread only. */
struct ScrollableModulationGraphEditor final : juce::AudioProcessorEditor
{
    ScrollableModulationGraphEditor (ModulationGraphProcessor& graph, WireViewManager& wireView)
        : juce::AudioProcessorEditor (graph), graphEditor (graph, wireView)
    {
        viewport.setViewedComponent (&graphEditor, false);
        addAndMakeVisible (viewport);
    }

    void resized() override
    {
        viewport.setBounds (getLocalBounds());
        graphEditor.setSize (graphEditor.getWidth(), std::max (0, getHeight() - viewport.getScrollBarThickness()));
    }

private:
    ::Viewport viewport;
    ModulationGraphEditor graphEditor;
};
} // namespace kiv::common
