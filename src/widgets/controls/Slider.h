#pragma once

#include "widgets/controls/ParameterMenu.h"
#include "widgets/controls/SliderGeometry.h"

namespace kiv
{
struct Button;
struct Elastic;
struct ModulationsIndicator;
struct ParameterWatcher;

/** A bar for one continuous value: a parameter's, or a juce::Value's. Message thread only.

    SHIFT drags finely, CTRL pulls the parameter along on an elastic, ALT lets the wheel move it, a double click
    resets it and a click on the thumb lets the user type it. A "value" is in the units of the range, a "position"
    is normalised. The slider and its thumb paint in the slider's juce::Slider colours.
*/
struct Slider : juce::Component, juce::SettableTooltipClient, ModulatableControl
{
    using Settings = SliderSettings;

    /** Hears what the user did, after the slider acted on it. Positions may lie outside 0 to 1.
        `alone` tells that ALT was held at the press, so that linked sliders should not follow.
    */
    struct Listener
    {
        virtual ~Listener() = default;

        /** By a click on the bar, a key or typed text. */
        virtual void valueSet (Slider&, float /*position*/, bool /*alone*/) {}
        virtual void valueDragged (Slider&, float /*position*/, bool /*alone*/) {}
        virtual void elasticMoved (Slider&, float /*target*/, bool /*alone*/) {}
        virtual void wheelMoved (Slider&, float /*positionBefore*/, float /*positionAfter*/) {}
        virtual void resetToDefault (Slider&) {}

        /** CTRL was let go, and the drag goes on. */
        virtual void elasticReleased (Slider&, bool /*alone*/) {}
        virtual void gestureStarted (Slider&, bool /*alone*/) {}
        virtual void gestureEnded (Slider&, bool /*alone*/) {}
        virtual void lockChanged (Slider&, bool /*locked*/, bool /*alone*/) {}

        /** Inside the slider's undo step, which other parameters join through randomizeAsEdit. */
        virtual void randomized (Slider&, bool /*alone*/) {}
        virtual void modulationConnected (Slider&, ModulationSource&) {}
    };

    /** What a slider needs to know of its value. */
    struct Scale
    {
        juce::NormalisableRange<float> range;
        float defaultValue = 0.0f;

        /** Text that gives no finite value is ignored. */
        FloatParameter::TextToValue textToValue;
        FloatParameter::ValueToText valueToText;

        /** The position from which the bar is filled. */
        float origin = 0.0f;

        /** Marked with ticks, and snapped to. */
        std::set<float> specialValues;
    };

    /** Without a name the slider takes the parameter's. */
    Slider (Settings, FloatParameter&, const juce::String& name = {});
    Slider (Settings, Document&, const juce::Identifier& parameterId, const juce::String& name = {});

    /** A horizontal one. */
    Slider (Document&, const juce::Identifier& parameterId, const juce::String& name = {});

    Slider (Settings, const juce::Value&, Scale, juce::UndoManager&, const juce::String& name);
    ~Slider() override;

    /** Null for a slider that is bound to a juce::Value. */
    FloatParameter* getParameter() const noexcept { return parameter; }

    float getValue() const noexcept { return value; }
    float getNormalisedValue() const { return toPosition (value); }

    /** As the user would: one undo step, which the listeners hear of. */
    void setNormalisedValue (float position);

    /** Ends an edit of the value, if one is open, with the text typed so far, and without asking for the keyboard: for
        when the editor goes. */
    void keepTypedValue();

    const Settings& getSettings() const noexcept { return settings; }
    const SliderGeometry& getGeometry() const noexcept { return geometry; }

    /** The room left of the track, or above it, for lining other controls up with it. */
    int getTrackInset() const;

    /** For an owner that shows the sources itself, in getGeometry().indicator. */
    void removeModulationsIndicator();

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    MappableParameter* getMappableParameter() override { return parameter; }
    juce::Point<int> getModulationAnchor() override { return getThumbCentre().toInt(); }
    int getModulationPriority() override { return 1; }
    juce::Array<ModulatedParameter*> getModulatedParameters() override;
    void modulationConnected (ModulationSource&) override;
    bool randomize() override;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void modifierKeysChanged (const juce::ModifierKeys&) override;

    void paint (juce::Graphics&) override;
    void colourChanged() override { repaint(); }
    void resized() override;
    void parentHierarchyChanged() override;

    struct Attachment;
    struct FloatParameterAttachment;
    struct FloatValueAttachment;
    struct Thumb;
    struct ValueDisplay;
    struct Label;
    struct Popup;

private:
    /** What a drag is measured from. */
    struct DragAnchor
    {
        juce::Point<float> pointer, thumb;
        float position = 0.0f;
        bool precise = false;
    };

    Slider (Settings, FloatParameter*, Scale, juce::UndoManager&, const juce::String& name);

    void addLockButton();
    void watchParameter();
    void showValue (float newValue);
    void refresh();
    void layOutLockButton (juce::Rectangle<float>& area);

    float toPosition (float realValue) const;
    float toValue (float position) const;
    juce::Point<float> getThumbCentre() const { return geometry.getTrackPoint (getNormalisedValue()); }

    // SliderInput.cpp
    void setValue (float newValue, float position);
    void beginGesture();
    void startElastic();
    void pullElastic (float target, juce::Point<float> freeEnd);
    void releaseElastic();
    void dragTo (float position);
    float snap (float position) const;

    // SliderPainting.cpp
    void paintTrack (juce::Graphics&) const;
    void paintTicks (juce::Graphics&) const;
    void paintModulationDots (juce::Graphics&) const;
    void updateModulationDots();

    const Settings settings;
    FloatParameter* const parameter;
    ModulatedParameter* const modulatedParameter;
    const Scale scale;
    juce::UndoManager& undoManager;

    float value = 0.0f;
    SliderGeometry geometry;
    std::vector<float> modulatedValues;
    DragAnchor dragAnchor;
    bool pressed = false, gliding = false, alone = false;

    juce::ListenerList<Listener> listeners;
    MappableParameter::MouseListener contextMenuListener;
    std::unique_ptr<Attachment> attachment;
    std::unique_ptr<ParameterWatcher> watcher;
    std::optional<Notifier::GraphicalListener> readersListener;
    std::unique_ptr<Thumb> thumb;
    std::unique_ptr<ModulationsIndicator> modulationsIndicator;
    std::unique_ptr<Button> lockButton;
    std::unique_ptr<ValueDisplay> valueDisplay;
    Popup* popup = nullptr;
    std::unique_ptr<Elastic> elastic;
};
} // namespace kiv
