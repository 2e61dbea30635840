#pragma once

#include "core/document/Document.h"
#include "widgets/displays/ZoomAndPanDragger.h"
#include "widgets/graduations/GraduationComponent.h"
#include "widgets/layout/Opaque.h"
#include "widgets/layout/Transparent.h"

namespace kiv::viz
{
/** What the oscilloscope and the spectrum share: a horizontal axis kept in two parameters, which a drag, a pinch, a
    scroll bar and a double click change, each as one undo step. Message thread only.
*/
struct ZoomablePane : Opaque<juce::Component>, private juce::ScrollBar::Listener
{
    /** A horizontal axis with numbered lines across the whole pane. */
    static GraduationComponent::Settings makeGrid (std::vector<int> steps, std::function<juce::String (float)> toText);

    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

protected:
    struct Axis
    {
        juce::Identifier lengthId, startId;
        float minimumLength;

        /** The start counts leftwards from the right edge. */
        bool inverted;
    };

    /** The name ends the names of the undo steps. */
    ZoomablePane (Document&, const juce::String& name, const Axis&);
    ~ZoomablePane() override;

    /** The wheel turned with ALT held; the undo step is open. */
    virtual void wheelTurned (const juce::MouseWheelDetails&) = 0;

    /** Makes a child that fills the pane take the gestures. */
    void addSurface (juce::Component&);

    /** Adds a control that lies over the picture. */
    void addControl (juce::Component&);

    /** Has the scroll bar show the parameters, and returns the range from the left edge to the right. */
    juce::Range<float> showVisibleRange();

    /** Places the scroll bar and returns the area for the controls, which is empty in a low editor. */
    juce::Rectangle<int> layOutFrame();

    /** Where the numbers of a vertical axis would collide with these controls or with the horizontal axis's. */
    juce::RectangleList<int> getOccupiedAreas (std::initializer_list<const juce::Component*> controls) const;

    float getValue (const juce::Identifier& id) const { return document.getParameter (id).getRealValue(); }

    /** Adds to the normalised value. */
    void nudge (const juce::Identifier& id, float amount);

    static constexpr int channelButtonSize = 15, controlGap = 5;

    Document& document;
    ZoomAndPanDragger dragger;

private:
    /** Hears the pane and all that is in it. Not the pane itself, which the wheel reaches by way of its children. */
    struct Watcher : juce::MouseListener
    {
        explicit Watcher (ZoomablePane& owner) : pane (owner) {}

        void mouseEnter (const juce::MouseEvent&) override { pane.scrollBar.setVisible (true); }
        void mouseExit (const juce::MouseEvent&) override { pane.scrollBar.setVisible (false); }
        void mouseDown (const juce::MouseEvent&) override;
        void mouseDoubleClick (const juce::MouseEvent&) override;
        void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

        ZoomablePane& pane;
    };

    void scrollBarMoved (juce::ScrollBar*, double newStart) override;
    void beginStep (const juce::String& action);

    const Axis axis;
    Transparent<juce::ScrollBar> scrollBar { false };
    juce::Array<juce::Component*> surfaces;
    Watcher watcher { *this };
    bool scrollBarWasPressed = false;
    AutoGesture wheelGesture { [this] { beginStep ("scroll"); }, [] {}, [] (float) {} };
};
} // namespace kiv::viz
