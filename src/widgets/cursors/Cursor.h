#pragma once

#include "core/parameters/AutoGesture.h"
#include "widgets/cursors/SatelliteButton.h"

namespace kiv
{
struct ActiveParameter;
struct ParameterWatcher;

/** One voice on a cursor field: a disc that two parameters place, a third surrounds with a halo, and a fourth shows
    or hides. The cursor covers the whole field, and only its thumb takes the mouse. Message thread only.

    It follows an edit at once, and any other move of its parameters a moment later.
*/
struct Cursor : juce::Component
{
    enum class Style
    {
        solid,

        /** Translucent, with an outline and a plus sign. */
        outlined
    };

    struct Settings
    {
        Style style = Style::solid;

        /** Higher values lie further left, and further up. */
        bool invertX = false, invertY = true;

        juce::Colour colour = juce::Colours::white;

        /** The disc's diameter in pixels, and how many of them the halo grows by over its parameter's range. */
        float size = 12.0f, sizeScale = 4.0f;

        /** What lies around the area that the disc's centre can reach. */
        juce::BorderSize<int> margins {};
    };

    struct Listener
    {
        virtual ~Listener() = default;

        // The cursor has acted on the event already.
        virtual void cursorMouseDown (Cursor&, const juce::MouseEvent&) {}
        virtual void cursorMouseUp (Cursor&, const juce::MouseEvent&) {}
        virtual void cursorMouseEnter (Cursor&, const juce::MouseEvent&) {}
        virtual void cursorMouseExit (Cursor&, const juce::MouseEvent&) {}
        virtual void cursorDragged (Cursor&, juce::Point<float> /*fromDragOrigin*/, bool /*elastic*/) {}
        virtual void cursorDoubleClicked (Cursor&) {}
        virtual void cursorWheelMoved (Cursor&, float /*delta*/) {}

        /** CTRL was let go, and the drag goes on. */
        virtual void cursorElasticReleased (Cursor&) {}

        /** SHIFT changed, and the drag is measured afresh from where the thumb is. */
        virtual void cursorReanchored (Cursor&) {}

        virtual void cursorVisibilityChanged (Cursor&, bool /*visible*/) {}

        /** The thumb was placed from the values. */
        virtual void cursorMoved (Cursor&, juce::Point<float> /*thumbCentre*/) {}

        /** A wire that is being dragged has rested on the thumb. */
        virtual void cursorTargeted (Cursor&) {}
        virtual void cursorModulationConnected (Cursor&, ModulationSource&) {}
    };

    /** The cursor under the pointer begins an undo step, and those that go along with it join that step. */
    enum class UndoStep
    {
        begin,
        join
    };

    struct Thumb;

    /** x and y must exist. Any other identifier that names no parameter of its kind counts as not given. */
    Cursor (Settings, Document&, const juce::Identifier& x, const juce::Identifier& y,
            const std::optional<juce::Identifier>& size = {}, const std::optional<juce::Identifier>& active = {},
            const std::optional<SatelliteButton::Description>& satellite = {});
    ~Cursor() override;

    const Settings& getSettings() const noexcept { return settings; }

    /** Replaces the colour in the settings, and repaints. */
    void setThumbColour (juce::Colour);

    Thumb& getThumb() const noexcept { return *thumb; }
    juce::Point<float> getThumbCentre() const;

    /** The bounds less the margins. A field gives its cursors its own origin. */
    juce::Rectangle<int> getValueArea() const;

    FloatParameter& getXParameter() const noexcept { return xParameter; }
    FloatParameter& getYParameter() const noexcept { return yParameter; }

    // Null when the cursor has none.
    FloatParameter* getSizeParameter() const noexcept { return sizeParameter; }
    ActiveParameter* getActiveParameter() const noexcept { return activeParameter; }
    SatelliteButton* getSatelliteButton() const noexcept { return satelliteButton.get(); }

    const std::optional<SatelliteButton::Description>& getSatelliteDescription() const { return satelliteDescription; }

    /** x, y and size, which is null when the cursor has none. */
    using Axes = std::array<FloatParameter*, 3>;
    Axes getAxes() const noexcept { return { &xParameter, &yParameter, sizeParameter }; }

    /** Only the ring: the field keeps the selection. */
    void setSelected (bool shouldBeSelected);
    bool isSelected() const noexcept { return selected; }

    /** Edits x and y so that the thumb goes there: with `jump` the sound does not glide, and with `elastic` the
        values themselves do, until stopElastic.
    */
    void setPosition (juce::Point<float> position, bool jump, bool elastic);
    void stopElastic();

    void beginDrag (UndoStep);
    void reanchorDrag();
    bool isBeingDragged() const noexcept { return dragging; }
    juce::Point<float> getDragOrigin() const noexcept { return dragOrigin; }

    /** Does nothing unless a drag was begun. */
    void endDrag();

    /** Adds to the normalised size. Steps that follow each other closely make one gesture. */
    void applyWheelDelta (float delta, UndoStep);

    /** Back to the defaults, without mappings or wires, in the open undo step. `silent` puts the voice's gain at its
        lowest instead. The active parameter stays as it is.
    */
    void resetParameters (bool silent);

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    void setName (const juce::String&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void visibilityChanged() override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void watch (FloatParameter*, std::function<void()> onValueChanged);
    void updateThumbPosition();
    void stepByKey (FloatParameter&, float step);

    Settings settings;
    juce::UndoManager& undoManager;
    FloatParameter& xParameter;
    FloatParameter& yParameter;
    FloatParameter* const sizeParameter;
    ActiveParameter* const activeParameter;
    const std::optional<SatelliteButton::Description> satelliteDescription;

    bool selected = false, dragging = false;
    juce::Point<float> dragOrigin;
    AutoGesture wheelGesture;

    juce::ListenerList<Listener> listeners;
    std::unique_ptr<Thumb> thumb;
    std::unique_ptr<SatelliteButton> satelliteButton;
    std::vector<std::unique_ptr<ParameterWatcher>> watchers;
};

/** One cursor for each voice, made from the voice's index and named "<noun> 1", "<noun> 2" and so on. */
juce::OwnedArray<Cursor> makeCursors (size_t numVoices, const juce::String& noun,
                                      const std::function<std::unique_ptr<Cursor> (size_t voice)>& makeCursor);
} // namespace kiv
