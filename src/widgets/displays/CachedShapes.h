#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** Shows a list of shapes on its parent through an image no larger than they are, so that whatever moves behind or
    over them costs one small copy. Message thread only.

    A Shape has ==, getBounds() and paint (Graphics&), all in the parent's coordinates.
*/
template <typename Shape>
struct CachedShapes : juce::Component
{
    explicit CachedShapes (juce::Component& parent)
    {
        setBufferedToImage (true);
        parent.addAndMakeVisible (this);
    }

    const std::vector<Shape>& get() const noexcept { return shapes; }

    /** Repaints only if they differ from the last ones. */
    void set (std::vector<Shape> newShapes)
    {
        juce::Rectangle<float> area;

        for (const auto& shape : newShapes)
            area = area.getUnion (shape.getBounds().getIntersection (getParentComponent()->getLocalBounds().toFloat()));

        if (newShapes == shapes && area.getSmallestIntegerContainer() == getBounds())
            return;

        shapes = std::move (newShapes);
        setBounds (area.getSmallestIntegerContainer());
        repaint();
    }

    void paint (juce::Graphics& g) override
    {
        g.setOrigin (-getPosition());

        for (const auto& shape : shapes)
            shape.paint (g);
    }

private:
    std::vector<Shape> shapes;
};
} // namespace kiv
