/*
 * Shows a box on an axis with the value at the position that a followed field reports. The
 * position is kept as a proportion from 0 to 1, so update can work out the text and the place
 * again whenever the range, the axis bounds or the parents change. Each update tells the axis
 * which area the box takes, and hiding the box gives that area back. The axis must outlive the
 * indicator, whose destructor still calls it.
 */
#include "widgets/graduations/GraduationValueIndicator.h"

namespace kiv
{
GraduationValueIndicator::GraduationValueIndicator (GraduationComponent& markedAxis, PositionSource* fieldToFollow,
                                                    TextFunction toText)
    : axis (markedAxis), textFunction (std::move (toText))
{
    setInterceptsMouseClicks (false, false);
    axis.addComponentListener (this);
    axis.addListener (this);
    follow (fieldToFollow);
}

GraduationValueIndicator::~GraduationValueIndicator()
{
    // Leaves the field's listeners, so that the field cannot call a destroyed indicator.
    follow (nullptr);
    axis.setIndicatedArea ({});
    axis.removeListener (this);
    axis.removeComponentListener (this);
}

void GraduationValueIndicator::follow (PositionSource* newField)
{
    // Done while the old pointer is still known. Following the same field again removes and adds
    // it once, and null just stops following.
    if (field != nullptr)
        field->listeners.remove (this);

    field = newField;

    if (field != nullptr)
        field->listeners.add (this);
}

void GraduationValueIndicator::positionIndicated (float x, float y)
{
    const auto position = axis.getSettings().horizontal ? x : y;

    // Clamping would let a NaN through, so the last good position is kept instead.
    if (! std::isfinite (position))
        return;

    value = std::clamp (position, 0.0f, 1.0f);
    // Comes before the update, which returns at once while the box is hidden.
    setVisible (true);
    update();
}

void GraduationValueIndicator::indicationCleared() { setVisible (false); }

// Handled here so that hiding by any caller brings the axis's numbers back.
void GraduationValueIndicator::visibilityChanged()
{
    if (! isVisible())
        axis.setIndicatedArea ({});
}

void GraduationValueIndicator::paint (juce::Graphics& g)
{
    g.setColour (getLookAndFeel().findColour (juce::ResizableWindow::backgroundColourId).withAlpha (0.8f));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 3.0f);

    g.setColour (juce::Colours::white);
    g.setFont (axis.getSettings().text.getFont());
    g.drawText (text, getLocalBounds(), juce::Justification::centred, true);
}

void GraduationValueIndicator::graduationRangeChanged() { update(); }

void GraduationValueIndicator::componentMovedOrResized (juce::Component&, bool, bool) { update(); }

// The box is placed in its parent's coordinates, which depend on where the axis sits in the
// hierarchy.
void GraduationValueIndicator::componentParentHierarchyChanged (juce::Component&) { update(); }

void GraduationValueIndicator::update()
{
    const auto* parent = getParentComponent();

    if (! isVisible() || parent == nullptr)
        return;

    // The custom function receives the proportion, the axis's own one the converted value: 0.25 on
    // an unskewed range of 0 to 60 is passed as 15. The text has to be set before placeBox
    // measures it.
    text =
        textFunction ? textFunction (value) : axis.getSettings().text.toText (axis.getRange().convertFrom0to1 (value));

    juce::RectangleList<float> controls;

    // Kept as whole rectangles, because moveClear tries both sides of each control.
    for (const auto& area : axis.getCoveredAreas())
        controls.addWithoutMerging (parent->getLocalArea (&axis, area.toFloat()));

    setBounds (placeBox (parent->getLocalArea (&axis, axis.getLocalBounds().toFloat()), controls).toNearestInt());
    // Uses the bounds after rounding, turned back into the axis's own coordinates, so the axis
    // tests the box as it stands.
    axis.setIndicatedArea (axis.getLocalArea (parent, getBounds()));
    repaint();
}

juce::Rectangle<float> GraduationValueIndicator::placeBox (juce::Rectangle<float> axisArea,
                                                           const juce::RectangleList<float>& controls) const
{
    const auto& settings = axis.getSettings();
    // On a reversed axis a value of 0.25 lies at 0.75 of the length. Across the axis, the box
    // stands at the edge where the ticks start or at the one opposite.
    const auto along = settings.reversed ? 1.0f - value : value;
    const auto across = settings.text.atTickStart ? 0.0f : 1.0f;
    const auto anchor =
        settings.horizontal ? axisArea.getRelativePoint (along, across) : axisArea.getRelativePoint (across, along);

    return moveClear (settings.text.measure (text).withCentre (anchor).constrainedWithin (axisArea), axisArea,
                      controls);
}

// Tries the places directly before and after each control and keeps the nearest that lies inside
// the axis and touches no control's inside. A box from 40 to 60 over a control from 45 to 100 can
// go to 25 or 100, and takes 25 as that is 15 away instead of 60.
juce::Rectangle<float> GraduationValueIndicator::moveClear (juce::Rectangle<float> box, juce::Rectangle<float> axisArea,
                                                            const juce::RectangleList<float>& controls) const
{
    if (! controls.intersectsRectangle (box))
        return box;

    // Along the axis only, to the nearest place beside a control that is clear of all of them.
    const auto horizontal = axis.getSettings().horizontal;
    const auto start = horizontal ? box.getX() : box.getY();
    const auto size = horizontal ? box.getWidth() : box.getHeight();
    auto best = box;
    // Infinity lets the first place that fits win, whatever its distance.
    auto bestDistance = std::numeric_limits<float>::infinity();

    for (const auto& control : controls)
    {
        const auto before = (horizontal ? control.getX() : control.getY()) - size;
        const auto after = horizontal ? control.getRight() : control.getBottom();

        for (const auto position : { before, after })
        {
            const auto candidate = horizontal ? box.withX (position) : box.withY (position);
            const auto distance = std::abs (position - start);

            if (distance < bestDistance && axisArea.contains (candidate) && ! controls.intersectsRectangle (candidate))
            {
                best = candidate;
                bestDistance = distance;
            }
        }
    }

    // Still the original box if no place fits, so it then stays over the control.
    return best;
}
} // namespace kiv
