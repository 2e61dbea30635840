#pragma once

#include "widgets/displays/MeasureHudModel.h"
#include "widgets/layout/Viewport.h"

namespace kiv
{
/** Lies over a graph. While the pointer is over it, it marks each curve there and lists the values in a small window
    that can be dragged aside. Message thread only.
*/
struct MeasureHud : juce::Component, private juce::Timer
{
    /** The x value or one visible entry. The text is empty where the entry has no value. */
    struct Line
    {
        juce::String text;
        juce::Colour colour;
        std::optional<juce::Point<float>> mark;

        bool operator== (const Line&) const = default;
    };

    /** The model must outlive the overlay. */
    explicit MeasureHud (const MeasureHudModel&);

    /** Sizes the window and puts it back in its corner. Call it when entries appear or disappear. */
    void refreshLayout();

    /** What is shown now; nothing while the pointer is elsewhere. */
    const std::vector<Line>& getLines() const noexcept { return lines; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;

    juce::Justification justification = juce::Justification::bottomLeft;

private:
    struct TextBoxComponent : juce::Component
    {
        explicit TextBoxComponent (const MeasureHud& owner) : hud (owner) {}

        void paint (juce::Graphics&) override;

        const MeasureHud& hud;
    };

    struct FloatingWindow : juce::Component
    {
        explicit FloatingWindow (const MeasureHud&);

        void paint (juce::Graphics&) override;
        void resized() override;
        void mouseDown (const juce::MouseEvent&) override;
        void mouseDrag (const juce::MouseEvent&) override;

        TextBoxComponent textBox;
        Viewport viewport;
        juce::ComponentDragger dragger;
        juce::ComponentBoundsConstrainer constrainer;
    };

    void timerCallback() override;

    std::vector<Line> readLines() const;
    void showLines (std::vector<Line>);
    void repaintMarks();

    const MeasureHudModel& model;
    const int textWidth;
    float mouseX = 0.0f;
    std::vector<Line> lines;
    FloatingWindow floatingWindow { *this };
};
} // namespace kiv
