#pragma once

#include "editor/chain/UnitGraphEditor.h"
#include "widgets/layout/Viewport.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace kiv::common
{
/** The view of the unit chain: centred while it fits, and scrolling when it does not. Audio files that are dropped on
    it become sample players. Message thread only.
*/
struct UnitsArea final : juce::Component, juce::FileDragAndDropTarget, private juce::ComponentListener
{
    explicit UnitsArea (UnitGraphProcessor&);
    ~UnitsArea() override;

    void resized() override;

    bool isInterestedInFileDrag (const juce::StringArray& paths) override;
    void fileDragEnter (const juce::StringArray& paths, int x, int y) override { fileDragMove (paths, x, y); }
    void fileDragMove (const juce::StringArray&, int x, int y) override;
    void fileDragExit (const juce::StringArray&) override;
    void filesDropped (const juce::StringArray& paths, int x, int y) override;

private:
    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;
    void placeViewport();

    UnitGraphProcessor& graph;
    ::Viewport viewport;
    UnitGraphEditor unitGraphEditor;
    juce::AudioFormatManager formatManager;
};
} // namespace kiv::common
