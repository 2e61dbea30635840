#pragma once

#include "widgets/cursors/Cursors.h"
#include "widgets/graduations/GraduationValueIndicator.h"
#include "widgets/graduations/XYGraduations.h"

namespace kiv
{
/** The axes behind a cursor field, with the labels that travel along them. Place it over the field's value area, and
    destroy it before its fields. Message thread only.
*/
struct CursorsGraduations : juce::Component
{
    /** Takes a position along the axis, 0 to 1. An empty one gives the axis's own text. */
    using TextFunction = GraduationValueIndicator::TextFunction;

    /** A second field over the same area, which shares the x axis and has a vertical one of its own. */
    struct Secondary
    {
        TextFunction text {};
        Cursors* cursors = nullptr;
        GraduationComponent::Settings axis {};
    };

    CursorsGraduations (Cursors& mainField, GraduationComponent::Settings x, TextFunction xText,
                        GraduationComponent::Settings y, TextFunction yText, std::optional<Secondary> secondary = {},
                        bool withXIndicator = true);

    /** Makes the indicators follow that field, and dims the other's vertical axis. Needs a secondary. */
    void setSecondaryActive (bool active);

    void resized() override { graduations.setBounds (getLocalBounds()); }

    /** Its third axis is the secondary's. */
    XYGraduations graduations;

private:
    Cursors& cursors;
    Cursors* const secondaryCursors;
    std::optional<GraduationValueIndicator> xIndicator, yIndicator, secondaryIndicator;
};
} // namespace kiv
