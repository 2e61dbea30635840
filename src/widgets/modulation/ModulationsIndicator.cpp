/*
 * Lays out one dot per link along a strip and can stretch one of them over the range that its
 * source can move the parameter through. Changes to the links or to a source rebuild all dots,
 * while a resize or a new scale on the highlighted link only places them again. Positions are
 * computed as spans along the strip and turned into rectangles last, so rows and columns share the
 * arithmetic. Changing the highlight animates every dot to its new place.
 */
#include "widgets/modulation/ModulationsIndicator.h"

namespace kiv
{
struct ModulationsIndicator::ColoredDot final : juce::Component,
                                                private juce::Value::Listener,
                                                private ModulationSource::Listener
{
    ColoredDot (ModulationsIndicator& owner, ModulatedParameter::Link& shownLink)
        : indicator (owner), link (shownLink), scale (shownLink.scale)
    {
        // The listener belongs to this dot's own Value and goes with it, so the destructor only
        // has to leave the source.
        scale.addListener (this);
        link.source.addSourceListener (this);
    }

    ~ColoredDot() override { link.source.removeSourceListener (this); }

    /** Returns the whole pixels around an area, and remembers where in them it lies. */
    juce::Rectangle<int> enclose (juce::Rectangle<float> area)
    {
        const auto bounds = area.getSmallestIntegerContainer();
        const auto outer = bounds.toFloat();
        // Component bounds are whole pixels, so the fractions are kept for paint. An area from 2.3
        // to 8.3 gets bounds from 2 to 9, with insets of 0.3 and 0.7.
        insets = { area.getY() - outer.getY(), area.getX() - outer.getX(), outer.getBottom() - area.getBottom(),
                   outer.getRight() - area.getRight() };
        repaint();
        return bounds;
    }

    void paint (juce::Graphics& g) override
    {
        const auto area = insets.subtractedFrom (getLocalBounds().toFloat()).reduced (0.2f);
        const auto colour = link.source.getColour();
        auto low = colour.darker (0.3f), high = colour;

        // The bright end stands for the source's highest output, which a negative scale puts at
        // the low end of the strip.
        if (link.getScale() < 0.0f)
            std::swap (low, high);

        // Rounding outwards can make a round dot a pixel longer one way, so nearly square still
        // counts as unstretched and gets a flat colour.
        if (std::abs (getWidth() - getHeight()) < 2)
            g.setColour (colour);
        else if (getHeight() > getWidth())
            g.setGradientFill ({ low, area.getBottomLeft(), high, area.getTopLeft(), false });
        else
            g.setGradientFill ({ low, area.getTopLeft(), high, area.getTopRight(), false });

        g.fillRoundedRectangle (area, std::min (area.getWidth(), area.getHeight()) / 2.0f);
    }

    ModulationsIndicator& indicator;
    ModulatedParameter::Link& link;

private:
    void valueChanged (juce::Value&) override
    {
        // Only the highlighted link's scale affects the layout. With no highlight the index is -1,
        // for which the array returns null, so no dot matches.
        if (indicator.dots[indicator.highlighted] == this)
            indicator.resized();
    }

    // This deletes every dot, including this one, so nothing may come after it.
    void sourceChanged() override { indicator.modulationsChanged(); }

    juce::Value scale;
    juce::BorderSize<float> insets;
};

ModulationsIndicator::ModulationsIndicator (ModulatedParameter* shown, Orientation orientation,
                                            PositionFunction function)
    : parameter (shown), isColumn (orientation == Orientation::vertical), getPointOfValue (std::move (function))
{
    // Lets clicks through to whatever lies beneath the strip.
    setInterceptsMouseClicks (false, false);

    if (parameter != nullptr)
    {
        parameter->addModulationListener (this);
        modulationsChanged();
    }
}

ModulationsIndicator::~ModulationsIndicator()
{
    if (parameter != nullptr)
        parameter->removeModulationListener (this);
}

void ModulationsIndicator::modulationsChanged()
{
    animator.cancelAllAnimations (false);
    // The index refers to the old dots and must be reset before resized uses it, or it could
    // stretch another link's dot or miss the array.
    highlighted = -1;
    dots.clear();

    // The parameter is not checked, because this runs only when there is one. It follows that dots
    // exist only with a parameter, which getReach relies on.
    for (auto* link : sortLinksBySourceIndex (parameter->getLinks()))
        addAndMakeVisible (dots.add (std::make_unique<ColoredDot> (*this, *link)));

    resized();
}

void ModulationsIndicator::resized()
{
    // A running animation would carry on towards bounds worked out for the former size.
    animator.cancelAllAnimations (false);

    for (auto index = 0; index < dots.size(); ++index)
        dots[index]->setBounds (dots[index]->enclose (getDotArea (index)));
}

void ModulationsIndicator::highlightLink (const ModulatedParameter::Link* link)
{
    const auto found = std::ranges::find_if (dots, [link] (auto* dot) { return &dot->link == link; });
    // Null and a link without a dot both give -1, which clears the highlight.
    const auto chosen = found != dots.end() ? dots.indexOf (*found) : -1;
    const auto previous = std::exchange (highlighted, chosen);

    if (chosen == previous)
        return;

    // Stretching from rest or back takes 250 ms, and passing the highlight from one dot to another
    // 200.
    const auto durationMs = chosen < 0 || previous < 0 ? 250 : 200;
    animator.cancelAllAnimations (false);

    for (auto index = 0; index < dots.size(); ++index)
        animator.animateComponent (dots[index], dots[index]->enclose (getDotArea (index)), 1.0f, durationMs, false, 1.0,
                                   4.0);
}

float ModulationsIndicator::getDotSize() const { return static_cast<float> (std::min (getWidth(), getHeight())); }

/** Measured along the strip from its first dot, as all lengths below are. */
juce::Range<float> ModulationsIndicator::getReach (const ModulatedParameter::Link& link) const
{
    const auto size = getDotSize();
    const auto point = getPointOfValue ? getPointOfValue (parameter->getValue()) : juce::Point<float>();
    // A column is measured from the bottom, whereas y grows downwards.
    const auto centre = isColumn ? static_cast<float> (getHeight()) - point.y : point.x;
    // In a row 100 by 6 with the value at 40, a scale of 0.5 gives 47 pixels per unit. Outputs
    // from 0 to 1 then span 40 to 87, and half a dot at each end makes it 37 to 90.
    const auto pixelsPerUnit = (static_cast<float> (std::max (getWidth(), getHeight())) - size) * link.getScale();
    const auto output = link.source.getOutputRange();

    // A negative scale swaps the two ends, and between puts them back in order.
    return juce::Range<float>::between (centre + pixelsPerUnit * output.getStart(),
                                        centre + pixelsPerUnit * output.getEnd())
        .expanded (size / 2.0f);
}

juce::Rectangle<float> ModulationsIndicator::getDotArea (int index) const
{
    constexpr auto gap = 2.0f;
    const auto size = getDotSize(), pitch = size + gap;
    // With dots of 6 the pitch is 8, so the third dot rests at 16 to 22.
    auto span = juce::Range<float>::withStartAndLength (static_cast<float> (index) * pitch, size);

    if (highlighted >= 0)
    {
        const auto reach = getReach (dots[highlighted]->link);
        const auto shift = static_cast<float> (index - highlighted) * pitch;

        // The neighbours keep their size and move to just outside the reach. If dot 1 reaches from
        // 37 to 90, dot 0 lies at 29 to 35 and dot 2 at 92 to 98, each with the usual gap of 2.
        span = index < highlighted   ? span.movedToStartAt (reach.getStart() + shift)
               : index > highlighted ? span.movedToEndAt (reach.getEnd() + shift)
                                     : reach;
    }

    const auto bounds = getLocalBounds().toFloat();
    // The span's far end becomes the top edge of a column's dot.
    return isColumn ? bounds.withY (bounds.getBottom() - span.getEnd()).withHeight (span.getLength())
                    : bounds.withX (span.getStart()).withWidth (span.getLength());
}
} // namespace kiv
