/*
 * Draws a band between two points that gets thinner as it is stretched. The ends are kept in the
 * parent's coordinates, and each move of an end fits the component's bounds around both.
 */
#include "widgets/controls/Elastic.h"

#include "widgets/controls/SliderGeometry.h"

namespace kiv
{
Elastic::Elastic (float baseWidth, juce::Component& control, juce::Component& overlayParent, juce::Point<float> start)
    : width (baseWidth), source (control), anchor (overlayParent.getLocalPoint (&control, start))
{
    setAlpha (0.8f);
    setInterceptsMouseClicks (false, false);
    overlayParent.addAndMakeVisible (this);
    // Must follow addAndMakeVisible(), since moveEnd() does nothing without a parent.
    setFreeEnd (start);
}

void Elastic::setAnchor (juce::Point<float> point) { moveEnd (anchor, point); }

void Elastic::setFreeEnd (juce::Point<float> point) { moveEnd (freeEnd, point); }

void Elastic::moveEnd (juce::Point<float>& end, juce::Point<float> pointInControl)
{
    if (auto* parent = getParentComponent())
    {
        end = parent->getLocalPoint (&source, pointInControl);
        // The margin leaves room for the band's thickness, even when both ends coincide.
        setBounds (juce::Rectangle (anchor, freeEnd).expanded (width).toNearestIntEdges());
        repaint();
    }
}

void Elastic::paint (juce::Graphics& g)
{
    constexpr auto thinningPerPixel = 0.005f;
    const auto origin = getPosition().toFloat();
    const juce::Line line (anchor - origin, freeEnd - origin);
    // The width decays with length: a band 10 wide is about 3.7 wide at 200 pixels, as exp(-1) is
    // 0.37.
    const auto band = makeBand (line, width * std::exp (-thinningPerPixel * line.getLength()));

    g.setColour (source.findColour (juce::Slider::thumbColourId));
    g.strokePath (band, juce::PathStrokeType (1.5f));
    g.setColour (source.findColour (juce::Slider::trackColourId));
    g.fillPath (band);
}
} // namespace kiv
