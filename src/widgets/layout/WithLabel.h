#pragma once

#include "widgets/layout/Side.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** The part of WithLabel that does not depend on the widget's type. */
struct LabelledComponent : juce::Component
{
    /** Shows the widget's name at first. While it is hidden the widget takes the whole area. */
    juce::Label label { "label" };

    Side labelSide;
    int labelSize;

    /** When set, the widget is centred at this height beside the label, or this width above or below it. */
    std::optional<int> fixedThickness;

protected:
    LabelledComponent (Side side, int size);

    void adopt (juce::Component& widget);
    void layOut (juce::Component& widget);
};

/** A widget with its name beside it. The arguments after the label's go to the widget. */
template <typename Widget>
struct WithLabel : LabelledComponent
{
    template <typename... Args>
    WithLabel (Side side, int size, Args&&... args)
        : LabelledComponent (side, size), child (std::forward<Args> (args)...)
    {
        adopt (child);
    }

    /** Puts the label on the left. */
    template <typename... Args>
    explicit WithLabel (int width, Args&&... args) : WithLabel (Side::left, width, std::forward<Args> (args)...)
    {
    }

    void resized() override { layOut (child); }

    Widget child;
};

/** A label on the left of a labelled widget: the owner sets the texts of `label` and `child.label`. */
template <typename Widget>
using WithDoubleLabel = WithLabel<WithLabel<Widget>>;
} // namespace kiv
