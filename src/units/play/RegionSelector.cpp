/*
 * Lays out and paints the region over the sample overview. When the region, view or size changes,
 * update turns the region into pixel edges, marks the old and new places for repainting and moves
 * the bar and the two handles. Painting uses the stored edges for its geometry, but takes the
 * times from the content's region, so they stay right when an edge is clipped.
 */
#include "units/play/RegionSelector.h"

#include "core/text/Formatting.h"
#include "units/play/Drawing.h"
#include "units/play/SampleOverviewContent.h"

namespace kiv::play
{
namespace
{
constexpr int handleWidth = 4;
constexpr float barOpacity = 0.4f;
constexpr float timeWidth = 42.0f, timeGap = 3.0f, timeRoom = timeWidth + timeGap;
constexpr float timeFontHeight = 11.0f;
} // namespace

RegionSelector::RegionSelector (SampleOverviewContent& owner)
    : beginHandle (owner, TrimHandle::Edge::begin),
      endHandle (owner, TrimHandle::Edge::end),
      beam (owner),
      content (owner)
{
    // Clicks beside the bar and handles fall through to what lies behind; the children still get
    // theirs.
    setInterceptsMouseClicks (false, true);
    addAndMakeVisible (beam);
    // The handles come after the bar and so lie on top of it, which lets them take the clicks
    // where they overlap its ends.
    addAndMakeVisible (beginHandle);
    addAndMakeVisible (endHandle);
}

void RegionSelector::update()
{
    // This is 135 pixels beyond either side. Zooming in can put an edge very far out, while a
    // region that is cut off here and reaches into the view still counts as long enough for both
    // times.
    const auto reach = juce::Range (0.0f, static_cast<float> (getWidth())).expanded (3.0f * timeRoom);
    const auto unclipped = content.getRegionInPixels();

    // Once for the old edges and once for the new, or the old lines would stay on screen.
    repaintRegion();
    edges = { reach.clipValue (unclipped.getStart()), reach.clipValue (unclipped.getEnd()) };
    repaintRegion();

    // Cut to the view, so that wires end on the part that can be seen.
    const auto shown = juce::Range (0, getWidth())
                           .getIntersectionWith (juce::Range<int>::withStartAndLength (
                               static_cast<int> (edges.getStart()), static_cast<int> (edges.getLength())));
    // A region to the right of the view leaves an empty range that may start beyond it, so the
    // start is held at the view's right edge.
    beam.setBounds (std::min (shown.getStart(), getWidth()), 0, shown.getLength(), std::min (getHeight(), barHeight));

    const auto handleHeight = std::max (0, getHeight() - barHeight);
    // Both handles lie on the inner side of their edge: one at 40.6 covers 40 to 44, and an end at
    // 100.2 covers 97 to 101. In a very narrow region they overlap, and the end handle is on top.
    beginHandle.setBounds (static_cast<int> (std::floor (edges.getStart())), 0, handleWidth, handleHeight);
    endHandle.setBounds (static_cast<int> (std::ceil (edges.getEnd() + 0.5f)) - handleWidth, 0, handleWidth,
                         handleHeight);
}

void RegionSelector::repaintRegion()
{
    repaint (0, 0, getWidth(), barHeight);

    for (const auto x : { edges.getStart(), edges.getEnd() })
        repaint (juce::roundToInt (x) - handleWidth / 2, 0, handleWidth, getHeight());
}

void RegionSelector::paint (juce::Graphics& g)
{
    const auto colour = getLookAndFeel().findColour (juce::Slider::trackColourId);

    g.setColour (colour.withAlpha (barOpacity));
    g.fillRect (edges.getStart(), 0.0f, edges.getLength(), static_cast<float> (barHeight));

    g.setColour (colour.withAlpha (1.0f));

    for (const auto x : { edges.getStart(), edges.getEnd() })
        g.fillRect (x - edgeThickness / 2.0f, 0.0f, edgeThickness, static_cast<float> (getHeight()));

    // The times lie within the bar, so a repaint further down can do without the text.
    if (g.getClipBounds().getY() < barHeight)
        paintTimes (g);
}

/** Inside the bar, unless it is too short for both and there is room beside it. */
void RegionSelector::paintTimes (juce::Graphics& g) const
{
    g.setColour (getLookAndFeel().findColour (juce::Label::textColourId));
    g.setFont (timeFontHeight);

    const auto drawTime = [&] (double samples, float x, bool onTheLeft)
    {
        g.drawText (formatDuration (static_cast<float> (samples / content.source->settings.sampleRate), true),
                    juce::Rectangle (onTheLeft ? x - timeRoom : x + timeGap, 0.0f, timeWidth, float { barHeight }),
                    onTheLeft ? juce::Justification::centredRight : juce::Justification::centredLeft, true);
    };

    // Each time needs 45 pixels, so below 90 they would collide. A region from 100 to 160 in a
    // wide view has its times at 55 to 97 and 163 to 205. One from 20 to 80 has no room before it,
    // so its first time stays inside and just the second moves out.
    const auto isShort = edges.getLength() < 2.0f * timeRoom;
    const auto hasRoomBefore = edges.getStart() > timeRoom;
    const auto hasRoomAfter = edges.getEnd() + timeRoom < static_cast<float> (getWidth());

    drawTime (content.getRegion().getStart(), edges.getStart(), isShort && hasRoomBefore);
    drawTime (content.getRegion().getEnd(), edges.getEnd(), ! (isShort && hasRoomAfter));
}
} // namespace kiv::play
