/*
 * Shapes a hanging cable into one outline and paints it. A new end point, label count or size
 * leads to reshape(), which rebuilds the curve, its branches and the label from where the source
 * is at that moment; paint() only fills the stored result.
 */
#include "widgets/modulation/Wire.h"

#include "core/Random.h"
#include "core/text/Utf8.h"

namespace kiv
{
namespace
{
constexpr float thickness = 4.0f, labelHeight = 18.0f;
constexpr float branchShare = 0.75f, branchSagFactor = 0.125f;

/** Each wire hangs differently, so that those between the same two places can be told apart. */
float drawSag() { return 20.0f + 200.0f * std::ldexp (static_cast<float> (nextRandom()), -32); }

// A quadratic curve reaches only halfway to its control point. With ends 100 pixels apart and a
// sag of 100, that point lies 100 below the middle and the wire hangs 50.
juce::Point<float> getControlPoint (juce::Point<float> from, juce::Point<float> to, float sag)
{
    return ((from + to) / 2.0f).translated (0.0f, std::sqrt (from.getDistanceFrom (to) * sag));
}
} // namespace

Wire::Wire (juce::Colour wireColour, float opacity, juce::Component& sourceComponent,
            juce::Component& containerComponent)
    : source (&sourceComponent),
      container (&containerComponent),
      colour (wireColour.withAlpha (opacity)),
      sag (drawSag())
{
    // Set before setBounds(), which may already call reshape() through resized().
    endPoint = getStartPoint();
    setInterceptsMouseClicks (false, false);
    setAlwaysOnTop (true);
    setBounds (containerComponent.getLocalBounds());
    containerComponent.addAndMakeVisible (this);
}

juce::Point<float> Wire::getStartPoint() const
{
    return container->getLocalPoint (source, source->getLocalBounds().getCentre()).toFloat();
}

void Wire::setEndPoint (juce::Point<float> point)
{
    endPoint = point;
    reshape();
}

void Wire::setLabelCount (int count)
{
    if (std::exchange (labelCount, count) != count)
        reshape();
}

void Wire::reshape()
{
    // Reads the outline when called, so the first call must precede clear(), or the old wire would
    // stay on screen.
    const auto repaintOutline = [this] { repaint (outline.getBounds().expanded (1.0f).getSmallestIntegerContainer()); };
    repaintOutline();
    outline.clear();

    // Either component may die before the wire; the outline then stays empty and paint() draws
    // nothing.
    if (source == nullptr || container == nullptr)
        return;

    const auto start = getStartPoint();
    juce::Path curve;
    curve.startNewSubPath (start);
    // The curve stays within the triangle of its three points, so with both ends inside the
    // bounds, a constrained control point keeps it all inside.
    curve.quadraticTo (getLocalBounds().toFloat().getConstrainedPoint (getControlPoint (start, endPoint, sag)),
                       endPoint);

    const auto fork = curve.getPointAlongPath (branchShare * curve.getLength());

    for (const auto branchEnd : getBranchPoints())
    {
        curve.startNewSubPath (fork);
        // The sag goes under a square root: an eighth of it hangs a branch about 0.35 times as
        // deep as a wire of equal span.
        curve.quadraticTo (getControlPoint (fork, branchEnd, sag * branchSagFactor), branchEnd);
    }

    juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (outline, curve);

    if (labelCount != noLabel)
    {
        labelArea = juce::Rectangle (labelCount < 10 ? 27.0f : 33.0f, labelHeight).withCentre (fork);
        outline.addRoundedRectangle (labelArea, labelHeight / 2.0f);
    }

    repaintOutline();
}

void Wire::paint (juce::Graphics& g)
{
    if (outline.isEmpty())
        return;

    g.setColour (colour);
    g.fillPath (outline);

    if (labelCount != noLabel)
    {
        g.setColour (juce::Colours::white);
        g.setFont (13.0f);
        g.drawText (utf8 ("× ") + juce::String (labelCount), labelArea, juce::Justification::centred, true);
    }
}
} // namespace kiv
