#pragma once

#include "widgets/Icons.h"
#include "widgets/controls/Button.h"
#include "widgets/controls/Slider.h"
#include "widgets/layout/Transparent.h"
#include "widgets/layout/WithLabel.h"

namespace kiv
{
/** The measures, in pixels, that the editors of the modulation sources share. */
namespace sourceLayout
{
inline constexpr int rowHeight = 18;
inline constexpr int buttonSize = 20;
inline constexpr int buttonGap = 5;
inline constexpr int leftMargin = 7;
inline constexpr int rightMargin = 2;
inline constexpr int amplitudeWidth = 26;

/** Below this an editor keeps its main controls only. */
inline constexpr int fullHeight = 101;

/** Below this a slider needs the room of its label. */
inline constexpr int labelledWidth = 71;
} // namespace sourceLayout

/** Shows the play sign while the source stands still and the pause sign while it runs, as the player's and the
    trigger's buttons do. Every source's editor uses this one, so that the sign means the same in all of them.
*/
struct RunButton : Transparent<Button>
{
    RunButton (Document& document, const juce::Identifier& id)
        : Transparent (document, id, Settings::framed (6), icons::playIcon(), icons::pause())
    {
    }
};

/** One wave while all destinations move in unison, three while each has its own. Every source's editor uses it. */
struct PolyadicButton : Transparent<Button>
{
    PolyadicButton (Document& document, const juce::Identifier& id)
        : Transparent (document, id, Settings::framed (5), icons::waveform(), icons::waveforms())
    {
    }
};

inline void placeSlider (WithLabel<Slider>& slider, juce::Rectangle<int> bounds, bool showLabel)
{
    slider.label.setVisible (showLabel);
    slider.setBounds (bounds);
    slider.resized();
}

/** Stacks the buttons upwards from the area's bottom left corner, or hides them when it is lower than they need. */
inline void stackButtons (std::initializer_list<Button*> buttons, juce::Rectangle<int> area, int neededHeight)
{
    using namespace sourceLayout;

    const auto size = area.getHeight() >= neededHeight ? buttonSize : 0;
    auto column = area.reduced (leftMargin, 0).removeFromLeft (size);

    for (auto* button : buttons)
    {
        column.removeFromBottom (buttonGap);
        button->setBounds (column.removeFromBottom (size));
    }
}
} // namespace kiv
