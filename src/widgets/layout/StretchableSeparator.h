#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <variant>

namespace kiv
{
/** Shares its area between two components, with a bar to drag between them. Message thread only. */
struct StretchableSeparator : juce::Component, private juce::Value::Listener
{
    /** A float is a fraction of the available length. An int is pixels: from the start or, when negative,
        from the far end, which is -1.
    */
    using Position = std::variant<float, int>;

    enum class Orientation
    {
        sideBySide,
        stacked
    };

    struct Settings
    {
        Orientation orientation = Orientation::sideBySide;
        int thickness = 8;
        Position minimum = 0;
        Position maximum = -1;
        Position defaultPosition = 0.5f;
    };

    /** The two components become children, and must outlive the separator. */
    StretchableSeparator (Settings, juce::Component& firstComponent, juce::Component& secondComponent);

    void resized() override;

    /** The bar's position as text: "75%", "300" or "-150". Make it refer to another value to have it stored.
        Dragging keeps the form, so that a split keeps its meaning when the window is resized.
    */
    juce::Value value;

private:
    struct Resizer : juce::Component
    {
        explicit Resizer (StretchableSeparator&);

        void mouseDown (const juce::MouseEvent&) override;
        void mouseDrag (const juce::MouseEvent&) override;
        void mouseDoubleClick (const juce::MouseEvent&) override;
        void paint (juce::Graphics&) override;

        StretchableSeparator& owner;
        juce::Point<int> positionAtMouseDown;
    };

    void valueChanged (juce::Value&) override;

    bool isStacked() const;
    int getAvailableLength() const;
    int resolve (Position) const;
    Position readPosition() const;
    int snap (int pixels) const;
    void dragBarTo (int pixels);
    void resetPosition();

    Settings settings;
    juce::Component& first;
    juce::Component& second;
    Resizer resizer { *this };
};

/** The separator between the units and the modulation pane. Modulation wires are drawn over it. */
struct ModuleAreaSeparator : StretchableSeparator
{
    using StretchableSeparator::StretchableSeparator;
};
} // namespace kiv
