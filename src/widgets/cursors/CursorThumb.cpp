/*
 * Draws a cursor's disc and its surroundings into a picture, and copies that picture until
 * something it shows has changed. paint gathers the current state into a Look and compares it with
 * the one the picture was made from. Moves, size changes and modulation changes merely mark the
 * painted area as dirty. Wires that hover or connect are passed on to the cursor's listeners.
 */
#include "widgets/cursors/CursorThumb.h"

#include "widgets/controls/Elastic.h"
#include "widgets/look/Picture.h"

namespace kiv
{
namespace
{
constexpr float haloOpacity = 0.1f;

// In pixels, from the edge of the disc or of the halo.
constexpr float mappingRingGap = 3.0f, mappingRingWidth = 1.5f, dotGap = 4.0f, selectionRingGap = 5.0f;
// dotPitch is the distance between the centres of neighbouring dots, measured along their circle.
constexpr float dotDiameter = 4.0f, dotPitch = 6.0f;
} // namespace

Cursor::Thumb::Thumb (Cursor& owner) : cursor (owner)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);

    for (auto* parameter : cursor.getAxes())
    {
        // The cast gives null for a missing size as well as for a parameter that cannot be
        // modulated. The order of the axes carries over to the dots.
        if (auto* modulated = dynamic_cast<ModulatedParameter*> (parameter))
        {
            modulatedParameters.add (modulated);
            modulated->addModulationListener (this);
        }
    }
}

Cursor::Thumb::~Thumb()
{
    for (auto* parameter : modulatedParameters)
        parameter->removeModulationListener (this);
}

void Cursor::Thumb::setCentre (juce::Point<float> newCentre)
{
    if (newCentre == centre)
        return;

    // The painted area follows the centre, so it is marked once for the old place and once for the
    // new. Without the first call the disc would leave a trace.
    repaintDisc();
    centre = newCentre;
    repaintDisc();

    if (elastic != nullptr)
        elastic->setAnchor (centre);

    notifyAnchorMoved();
}

void Cursor::Thumb::setSizeValue (float newValue)
{
    // A shrinking halo needs its old, larger area repainted, hence the call on both sides of the
    // change.
    repaintDisc();
    sizeValue = newValue;
    repaintDisc();
}

float Cursor::Thumb::getHaloDiameter() const noexcept
{
    // With a size of 12 and a scale of 4, the values 0, 0.5 and 1 give 12, 36 and 60 pixels.
    return cursor.settings.size * (1.0f + cursor.settings.sizeScale * sizeValue);
}

void Cursor::Thumb::modulationHovered() { cursor.listeners.call (&Cursor::Listener::cursorTargeted, cursor); }

void Cursor::Thumb::modulationConnected (ModulationSource& source)
{
    cursor.listeners.call (&Cursor::Listener::cursorModulationConnected, cursor, source);
}

bool Cursor::Thumb::hitTest (int x, int y)
{
    // The component covers the whole cursor, so this is what lets the mouse through outside the
    // halo.
    return centre.getDistanceFrom (juce::Point (x, y).toFloat()) <= getHaloDiameter() / 2.0f;
}

juce::Rectangle<float> Cursor::Thumb::getCircle (float diameter) const
{
    return juce::Rectangle (diameter, diameter).withCentre (centre);
}

juce::Rectangle<int> Cursor::Thumb::getPaintedArea() const
{
    // Has to enclose whatever is drawn, as repaints reach no further. A halo of 36 gives a square
    // of 52, before rounding outwards.
    return getCircle (getHaloDiameter()).expanded (dotGap + dotDiameter).getSmallestIntegerContainer();
}

void Cursor::Thumb::repaintDisc() { repaint (getPaintedArea()); }

void Cursor::Thumb::paint (juce::Graphics& g)
{
    const auto area = getPaintedArea();

    // Comes before readLook, which would walk through the links for nothing.
    if (! g.clipRegionIntersects (area))
        return;

    // The pixel scale is part of the look, so a display with another scale gets a picture of its
    // own.
    auto look = readLook (g.getInternalContext().getPhysicalPixelScaleFactor());

    if (look != pictureLook || ! picture.isValid())
    {
        // Stored first, because the area and the painting below read pictureLook, and look is
        // spent after the move.
        pictureLook = std::move (look);
        pictureArea = getPictureArea (pictureLook);
        picture = paintPicture (pictureArea, pictureLook.pixelScale, [this] (juce::Graphics& pictureGraphics)
                                { paintParts (pictureGraphics, pictureLook); });
    }

    drawPicture (g, picture, pictureArea);
}

/** Only as large as what it shows, since the corners cost as much to copy as the disc. */
juce::Rectangle<int> Cursor::Thumb::getPictureArea (const Look& look) const
{
    // For a disc of 12 with a halo of 36, selection gives a radius of 18 + 5 = 23, and the picture
    // is 48 wide before rounding. Dots reach 6 + 4 + 4 = 14 and add nothing there.
    const auto disc = cursor.settings.size / 2.0f;
    auto radius = look.haloDiameter / 2.0f;

    if (look.selected)
        radius += selectionRingGap;

    if (look.mapped || look.learning)
        radius = std::max (radius, disc + mappingRingGap + mappingRingWidth);

    if (! look.dotColours.empty())
        radius = std::max (radius, disc + dotGap + dotDiameter);

    constexpr auto antialiasing = 1.0f;
    return getCircle (2.0f * (radius + antialiasing)).getSmallestIntegerContainer().getIntersection (getPaintedArea());
}

Cursor::Thumb::Look Cursor::Thumb::readLook (float pixelScale) const
{
    Look look { .centre = centre,
                .haloDiameter = getHaloDiameter(),
                .pixelScale = pixelScale,
                .colour = cursor.settings.colour,
                .ringColour = findColour (juce::Slider::trackColourId),
                .selected = cursor.isSelected() };

    for (const auto* parameter : cursor.getAxes())
    {
        // One mapped or learning axis is enough for the ring, and a missing size counts as
        // neither.
        look.mapped |= parameter != nullptr && parameter->isMapped();
        look.learning |= parameter != nullptr && parameter->getMidiLearner() != nullptr;
    }

    // Goes through the links in the same order as paintModulationDots, so a wire that is added,
    // removed or recoloured changes the look.
    for (const auto* parameter : modulatedParameters)
        for (const auto* link : sortLinksBySourceIndex (parameter->getLinks()))
            look.dotColours.push_back (link->source.getColour());

    return look;
}

// Painted from back to front, with the halo at the bottom. Whatever is drawn here and can change
// has to be in Look too, or the picture goes stale.
void Cursor::Thumb::paintParts (juce::Graphics& g, const Look& look) const
{
    const auto halo = getCircle (getHaloDiameter());
    g.setColour (cursor.settings.colour.withAlpha (haloOpacity));
    g.fillEllipse (halo);

    paintDisc (g);
    paintMappingRing (g, look);

    if (look.selected)
    {
        g.setColour (juce::Colours::white);
        g.drawEllipse (halo.expanded (selectionRingGap), 0.5f);
    }

    paintModulationDots (g);
}

void Cursor::Thumb::paintDisc (juce::Graphics& g) const
{
    const auto& look = cursor.settings;
    const auto disc = getCircle (look.size);
    const auto isOutlined = look.style == Style::outlined;

    g.setColour (look.colour.withAlpha (isOutlined ? haloOpacity : 1.0f));
    g.fillEllipse (disc);

    if (isOutlined)
    {
        const auto barLength = 0.6f * look.size;
        // Brings the colour back to full strength after the faint fill, for the outline and the
        // plus sign.
        g.setOpacity (1.0f);
        g.drawEllipse (disc, 1.0f);
        g.fillRect (disc.withSizeKeepingCentre (1.0f, barLength));
        g.fillRect (disc.withSizeKeepingCentre (barLength, 1.0f));
    }
}

void Cursor::Thumb::paintMappingRing (juce::Graphics& g, const Look& look) const
{
    if (! look.mapped && ! look.learning)
        return;

    juce::Path ring;
    ring.addEllipse (getCircle (cursor.settings.size).expanded (mappingRingGap));
    g.setColour (look.ringColour);
    g.fillPath (makeMappingOutline (ring, look.learning, mappingRingWidth));
}

void Cursor::Thumb::paintModulationDots (juce::Graphics& g) const
{
    const auto radius = cursor.settings.size / 2.0f + dotGap;
    // Starts straight below the disc, as y grows downwards, and goes round by way of the right. A
    // disc of 12 has a radius of 10 here, so the step is 0.6 radians and an eleventh dot would
    // overlap the first.
    auto angle = juce::MathConstants<float>::halfPi;

    for (const auto* parameter : modulatedParameters)
    {
        for (const auto* link : sortLinksBySourceIndex (parameter->getLinks()))
        {
            g.setColour (link->source.getColour());
            g.fillEllipse (getCircle (dotDiameter).translated (radius * std::cos (angle), radius * std::sin (angle)));
            angle -= dotPitch / radius;
        }
    }
}
} // namespace kiv
