/*
 * Lays out the axes behind a field and attaches to them the labels that follow its indicated
 * positions. With a second field, setSecondaryActive() moves the labels over to it and swaps which
 * vertical axis is dimmed.
 */
#include "widgets/cursors/CursorsGraduations.h"

namespace kiv
{
namespace
{
constexpr float inactiveOpacity = 0.1f;

void redirect (std::optional<GraduationValueIndicator>& indicator, Cursors* field)
{
    if (! indicator)
        return;

    // Once it follows another field, the indicator no longer hears the old one's clearing, so its
    // label is cleared here.
    indicator->indicationCleared();
    indicator->follow (field);
}
} // namespace

CursorsGraduations::CursorsGraduations (Cursors& mainField, GraduationComponent::Settings x, TextFunction xText,
                                        GraduationComponent::Settings y, TextFunction yText,
                                        std::optional<Secondary> secondary, bool withXIndicator)
    : graduations (std::move (x), std::move (y), secondary ? std::optional (secondary->axis) : std::nullopt,
                   inactiveOpacity),
      cursors (mainField),
      secondaryCursors (secondary ? secondary->cursors : nullptr)
{
    setInterceptsMouseClicks (false, false);
    addAndMakeVisible (graduations);

    if (withXIndicator)
        addChildComponent (xIndicator.emplace (graduations.xAxis, &cursors, std::move (xText)));

    addChildComponent (yIndicator.emplace (graduations.yAxis, &cursors, std::move (yText)));

    // Follows no field until setSecondaryActive (true). The third axis exists, since a secondary
    // was given.
    if (secondaryCursors != nullptr)
        addChildComponent (secondaryIndicator.emplace (*graduations.thirdAxis, nullptr, secondary->text));
}

void CursorsGraduations::setSecondaryActive (bool active)
{
    jassert (secondaryCursors != nullptr);

    graduations.yAxis.setAlpha (active ? inactiveOpacity : 1.0f);
    graduations.thirdAxis->setAlpha (active ? 1.0f : inactiveOpacity);

    // Both fields share the x axis, so its indicator changes fields, while each vertical one is
    // attached or detached.
    redirect (xIndicator, active ? secondaryCursors : &cursors);
    redirect (yIndicator, active ? nullptr : &cursors);
    redirect (secondaryIndicator, active ? secondaryCursors : nullptr);
}
} // namespace kiv
