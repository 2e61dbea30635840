#pragma once

#include "editor/DeviceChainDragHandler.h"
#include "editor/chain/SplashScreen.h"
#include "editor/chain/UnitEditorWrapper.h"
#include "engine/UnitGraphProcessor.h"

namespace kiv::common
{
/** The units' frames side by side with an insert button in every gap; or one maximised frame; or, while there is no
    unit, the splash screen. It is given a height and chooses its own width.

    Its edits go to the graph's document and its frames follow the graph, so undo and loads need nothing more.
    Message thread only.
*/
struct UnitGraphEditor final : juce::AudioProcessorEditor,
                               private ModuleGraphProcessor::Listener,
                               private juce::ComponentListener,
                               private UnitEditorWrapper::Listener
{
    explicit UnitGraphEditor (UnitGraphProcessor&);
    ~UnitGraphEditor() override;

    /** Takes the height. The width of the view decides only that of a maximised frame. */
    void fitInto (int widthOfView, int height);

    /** One undo step, after which the new frame is in view. Null for an unknown type. */
    ModuleProcessorWrapper* insertUnit (int index, const juce::Identifier& type);

    DeviceChainDragHandler& getDragHandler() noexcept { return dragHandler; }

    void resized() override;

private:
    void moduleAdded (int index, ModuleProcessorWrapper&) override;
    void moduleRemoved (int index) override;
    void moduleMoved (int from, int to) override;

    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;

    void closeRequested (UnitEditorWrapper&) override;
    void maximizedChanged (UnitEditorWrapper&, bool isMaximized) override;

    void addAddButton();
    void addUnitEditor (int index, UnitProcessorWrapper&);
    void offerUnits (int index);
    UnitEditorWrapper* findMaximizedEditor() const;
    void showDragState (bool dragging);

    // Each returns the width that it took.
    int layOutSplashScreen();
    int layOutMaximized();
    int layOutChain();

    UnitGraphProcessor& graph;
    juce::OwnedArray<UnitEditorWrapper> editors;

    /** One before each frame, and one after the last. */
    juce::OwnedArray<Button> addButtons;

    DeviceChainDragHandler dragHandler;
    UnitEditorWrapper* maximizedEditor = nullptr;
    SplashScreen splashScreen;
    juce::ComponentAnimator animator;
    int viewWidth = 0;
    bool layingOut = false;
};
} // namespace kiv::common
