#pragma once

#include "widgets/controls/Button.h"
#include "widgets/layout/Side.h"

namespace kiv
{
/** A widget with an icon beside it. The arguments after the drawing go to the widget. */
template <typename Widget>
struct WithIcon : juce::Component
{
    template <typename... Args>
    explicit WithIcon (std::unique_ptr<juce::Drawable> drawing, Args&&... args)
        : child (std::forward<Args> (args)...), icon (child.getName(), Button::Settings::icon (0), std::move (drawing))
    {
        setInterceptsMouseClicks (false, true);
        icon.setInterceptsMouseClicks (false, false);
        addAndMakeVisible (child);
        addAndMakeVisible (icon);
    }

    void resized() override
    {
        auto area = getLocalBounds();

        if (icon.isVisible())
            icon.setBounds (removeFromSide (area, iconSide, std::max (0, std::min (getWidth(), getHeight()) - gap)));

        child.setBounds (area);
    }

    Widget child;

    /** While it is hidden the widget takes the whole area. */
    Button icon;

    Side iconSide = Side::left;

    /** How much smaller the icon is than the shorter side, in pixels. */
    int gap = 6;
};
} // namespace kiv
