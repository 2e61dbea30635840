#pragma once

#include "units/play/Player.h"

namespace kiv::play
{
/** A layer of small shapes that follow the playheads. It repaints only where one has come or gone, since what lies
    beneath it is large. Message thread only.
*/
struct PlayheadMarks : juce::Component, Notifier::GraphicalListener
{
    struct Mark
    {
        enum class Shape
        {
            rectangle,
            disc,
            ring
        };

        Shape shape;
        juce::Rectangle<float> bounds;
        juce::Colour colour;

        bool operator== (const Mark&) const = default;
    };

    explicit PlayheadMarks (Player&);

    /** Asks for the marks anew. A playhead that moves or is switched has this done by itself. */
    void update();

    const std::vector<Mark>& getMarks() const noexcept { return marks; }

    void paint (juce::Graphics&) override;
    void resized() override { update(); }
    void notifierChanged() override { update(); }

protected:
    /** Called for each active playhead. */
    virtual void addMarks (std::vector<Mark>&, int index, const Playhead&) const = 0;

private:
    const Player& player;
    std::vector<Mark> marks;
};

/** Raised when a playhead's state or its active switch changes. */
Notifier::ListenerBase::Notifiers getPlayheadNotifiers (Player&);
} // namespace kiv::play
