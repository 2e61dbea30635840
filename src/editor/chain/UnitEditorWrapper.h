#pragma once

#include "editor/chain/UnitSnapshotArea.h"
#include "engine/UnitProcessorWrapper.h"
#include "widgets/ModuleEditorWrapper.h"
#include "widgets/layout/RoundedOverlay.h"

namespace kiv::common
{
/** A unit's frame: its banner, its own editor and its snapshots, under a veil while it is bypassed.

    It is given a height and takes its width from its aspect ratio, unless it is maximised. Both of those are kept in
    the unit's document. Message thread only.
*/
struct UnitEditorWrapper final : ModuleEditorWrapper, private juce::Value::Listener
{
    static constexpr int cornerSize = 10;

    struct Listener
    {
        virtual ~Listener() = default;

        /** The listener may delete the frame. */
        virtual void closeRequested (UnitEditorWrapper&) = 0;

        /** By a click, an undo or a load. */
        virtual void maximizedChanged (UnitEditorWrapper&, bool isMaximized) = 0;
    };

    struct Banner;
    struct ResizableCornerComponent;

    explicit UnitEditorWrapper (UnitProcessorWrapper&);
    ~UnitEditorWrapper() override;

    bool isMaximized() const { return maximized.getValue(); }

    /** The grip by which the frame is moved along the chain. */
    juce::Component& getDragger() const;

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void lookAndFeelChanged() override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;
    void valueChanged (juce::Value&) override;

    void requestClose();
    void toggleMaximized();
    void showBypass();

    /** The present one while the frame is maximised or its corner is held. */
    int getWantedWidth() const;
    bool followsAspectRatio() const;
    double getAspectRatio() const;

    UnitProcessorWrapper& unit;
    ModulatedParameter& bypassParameter;
    juce::Value aspectRatio, maximized;

    std::unique_ptr<Banner> banner;
    std::unique_ptr<ResizableCornerComponent> corner;
    UnitSnapshotArea snapshotArea;
    RoundedOverlay bypassVeil { {}, cornerSize, true, true };

    juce::ListenerList<Listener> listeners;
    Notifier::GraphicalListener bypassListener { this, 30, { &bypassParameter.readersNotifier } };
};
} // namespace kiv::common
