/*
 * Draws each channel's dot into an image that is kept between updates and dimmed a little on each
 * one, so that earlier dots remain as trails. The timer callback runs the cycle: it waits for new
 * values from the processor, draws the dots, works out which part of the image is still lit, and
 * dims and repaints only that part. Dot positions are computed from the current bounds of the
 * markers, so dragging a marker shifts the dots from the next update on. A resize starts a new,
 * clear image, while a change of zoom moves the markers and leaves the trail.
 */
#include "units/viz/CorrelationMeterComponent.h"

#include "core/dsp/Decibels.h"
#include "units/viz/Description.h"
#include "units/viz/FitInto.h"
#include "widgets/layout/ResponsiveDesign.h"

namespace kiv::viz
{
namespace
{
constexpr int updateIntervalMs = 33;
constexpr int lowestHeightWithSlider = 226;
constexpr int sourceSize = 12;

// Image pixels per component pixel in each direction. Dot positions are multiplied by it on the
// way in, and trailToPane divides by it on the way out.
constexpr int trailScale = 2;
constexpr float trailDecay = 0.95f;
// 72 steps of 0.95 leave about 2.5 % of the brightness. An area that drops out of the list is no
// longer dimmed, so a decay closer to 1 needs a higher count, or remnants would stay in the image.
constexpr size_t updatesUntilFaded = 72;

constexpr float faintestDecibels = -96.0f, fullDecibels = 12.0f;
constexpr float fullDiameter = 40.0f;

GraduationComponent::Settings makeGridAxis (bool horizontal)
{
    return { .steps = { 1, 10 },
             .horizontal = horizontal,
             .minimumSpacing = 100.0f,
             .tickLengthFactor = 1.0f,
             .tickThickness = 0.1f };
}

// Converts image pixels to component pixels, rounding outwards: 5 to 9 becomes 2.5 to 4.5, then 2
// to 5, and 1 to 6 with the margin, which covers the smoothing at the edges of the scaled image.
// An empty area is returned as it is, because expanding it would make it non-empty.
juce::Rectangle<int> trailToPane (juce::Rectangle<int> area)
{
    return area.isEmpty() ? area : (area.toFloat() / trailScale).getSmallestIntegerContainer().expanded (1);
}
} // namespace

CorrelationMeterComponent::Source::Source (const juce::String& channelName, juce::Colour channelColour)
    : Component (channelName), colour (channelColour)
{
    // More than any marker's size, so the constrainer keeps the whole marker inside the parent and
    // it can always be grasped again.
    constexpr auto entirely = 0xffffff;
    constrainer.setMinimumOnscreenAmounts (entirely, entirely, entirely, entirely);
    setTooltip (channelName);
}

void CorrelationMeterComponent::Source::paint (juce::Graphics& g)
{
    g.fillAll (colour.withAlpha (0.5f));
    g.setColour (colour);
    g.fillRect (getLocalBounds().reduced (2));
}

void CorrelationMeterComponent::Source::mouseDown (const juce::MouseEvent& event)
{
    dragger.startDraggingComponent (this, event);
}

void CorrelationMeterComponent::Source::mouseDrag (const juce::MouseEvent& event)
{
    dragger.dragComponent (this, event, &constrainer);
}

// Markers are added in channel order, because their index in sources also serves as the channel
// number for the processor. The slider is added after them and therefore lies on top. The
// parameter listener is the last member, so it is destroyed first and its callback can't reach a
// grid or markers that are already gone.
CorrelationMeterComponent::CorrelationMeterComponent (CorrelationMeterProcessor& meter, Document& document,
                                                      const ChannelInfos& infos)
    : processor (meter),
      grid (makeGridAxis (true), makeGridAxis (false)),
      zoomSlider (Slider::Settings::vertical(), document, ids::vectorScopeZoom),
      parameterListener (document, { { ids::vectorScopeZoom, [this] (float value) { setZoom (value); } } })
{
    addAndMakeVisible (grid);

    for (int channel = 0; channel < processor.getNumChannels(); ++channel)
        addAndMakeVisible (
            sources.add (std::make_unique<Source> (infos.getChannelName (channel), infos.getChannelColour (channel))));

    addAndMakeVisible (zoomSlider);
    setWantsKeyboardFocus (true);
    startTimer (updateIntervalMs);
}

void CorrelationMeterComponent::resized()
{
    grid.setBounds (getLocalBounds());

    // The size is at least one pixel each way, since an image without area is not valid. A
    // software image keeps its pixels in main memory, where each update changes them.
    trail = { juce::Image::ARGB, std::max (1, trailScale * getWidth()), std::max (1, trailScale * getHeight()), true,
              juce::SoftwareImageType() };
    // The new image is clear, and the old areas were measured in an image of another size.
    recentAreas.clear();
    trailArea = {};

    const auto hasRoom = ResponsiveDesign::getContainerHeight (*this) >= lowestHeightWithSlider;
    zoomSlider.setBounds (hasRoom ? fitInto (getLocalBounds().reduced (3), 20, 100, juce::Justification::topLeft)
                                  : juce::Rectangle<int>());
    placeSources();
}

// The grid and the circle of markers must change together: at a zoom of 0.5 the grid runs from -2
// to 2, and the circle has half its full radius. The zoom must not be 0; the parameter's range
// starts at 0.1.
void CorrelationMeterComponent::setZoom (float newZoom)
{
    zoom = newZoom;
    grid.xAxis.setRange ({ -1.0f / zoom, 1.0f / zoom });
    grid.yAxis.setRange ({ -1.0f / zoom, 1.0f / zoom });
    placeSources();
}

void CorrelationMeterComponent::placeSources()
{
    using Constants = juce::MathConstants<float>;

    const auto centre = getLocalBounds().getCentre().toFloat();
    const auto radius = 0.5f * zoom * static_cast<float> (std::min (getWidth(), getHeight()));

    for (int index = 0; index < sources.size(); ++index)
    {
        // JUCE measures angles clockwise from the top, so the quarter turn subtracted here puts
        // the first marker at the left. Two channels lie left and right; four lie left, top, right
        // and bottom.
        const auto angle =
            Constants::twoPi * static_cast<float> (index) / static_cast<float> (sources.size()) - Constants::halfPi;
        sources[index]->setBounds (juce::Rectangle (sourceSize, sourceSize)
                                       .withCentre (centre.getPointOnCircumference (radius, angle).roundToInt()));
    }
}

// Averages the vectors to all markers, weighted by correlation. With two channels, a correlation
// of 1 puts the dot halfway to the other marker, 0 leaves it on its own, and -1 moves it as far
// the opposite way.
juce::Point<float> CorrelationMeterComponent::getDotPosition (int channel) const
{
    const auto getAnchor = [this] (int index) { return sources[index]->getBounds().getCentre().toFloat(); };

    juce::Point<float> pull;
    auto totalWeight = 0.0f;

    for (int other = 0; other < sources.size(); ++other)
    {
        // For the channel itself the weight is 1 and the vector is zero. That adds no pull but
        // keeps the total at 1 or more, so the division below is never by zero.
        const auto weight = processor.getCorrelation (channel, other);
        pull += (getAnchor (other) - getAnchor (channel)) * weight;
        totalWeight += std::abs (weight);
    }

    return getAnchor (channel) + pull / totalWeight;
}

juce::Rectangle<int> CorrelationMeterComponent::drawDots()
{
    juce::Graphics g (trail);
    juce::Rectangle<int> drawn;

    for (int channel = 0; channel < sources.size(); ++channel)
    {
        const auto decibels = gainToDecibels (processor.getLevel (channel), silenceAt19Bits);
        // Linear in decibels: -96 gives 0, 12 gives 1, and 0 dB gives 96 / 108, or about 0.89. The
        // diameter uses the square, so 0 dB makes a dot about 32 image pixels wide, which is 16 on
        // screen.
        const auto strength = (decibels - faintestDecibels) / (fullDecibels - faintestDecibels);
        const auto position = getDotPosition (channel);

        // Also drops channels whose level or position is not a finite number, since such a dot
        // would spoil the united area.
        if (! (strength > 0.0f && std::isfinite (strength) && position.isFinite()))
            continue;

        const auto diameter = fullDiameter * strength * strength;
        const auto dot = juce::Rectangle (diameter, diameter).withCentre (position * trailScale);
        // Above 12 dB the dot keeps growing, but its opacity must stay within 1.
        g.setColour (juce::Colours::white.withAlpha (std::min (strength, 1.0f)));
        g.fillEllipse (dot);
        drawn = drawn.getUnion (dot.getSmallestIntegerContainer());
    }

    // Opposed channels can push a dot past the edge.
    return drawn.getIntersection (trail.getBounds());
}

void CorrelationMeterComponent::timerCallback()
{
    // The order matters: takeNewData clears the flag, so it is only asked while the meter is in
    // view, and values that arrive meanwhile are drawn when it is shown again. Without new values
    // nothing is dimmed either, and the trail stands still.
    if (! isInView (*this) || ! processor.takeNewData() || ! trail.isValid())
        return;

    // An update that drew nothing adds an empty area, so the length of the list counts updates and
    // older areas still expire.
    recentAreas.push_back (drawDots());

    if (recentAreas.size() > updatesUntilFaded)
        recentAreas.pop_front();

    trailArea = {};

    for (const auto& area : recentAreas)
        trailArea = trailArea.getUnion (area);

    if (trailArea.isEmpty())
        return;

    // The clipped image shares its pixels with the trail, so this dims the trail itself. The dots
    // just drawn are dimmed once as well.
    trail.getClippedImage (trailArea).multiplyAllAlphas (trailDecay);
    repaint (trailToPane (trailArea));
}

// Painted after the children, so the dots lie above the grid and the markers. Clipping to the lit
// area avoids scaling the clear remainder of the image.
void CorrelationMeterComponent::paintOverChildren (juce::Graphics& g)
{
    if (g.reduceClipRegion (trailToPane (trailArea)))
        g.drawImage (trail, getLocalBounds().toFloat());
}
} // namespace kiv::viz
