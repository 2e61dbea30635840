#pragma once

#include "widgets/cursors/MultiControlModulationsIndicator.h"
#include "widgets/cursors/SliderGroup.h"

namespace kiv
{
/** One slider for like parameters of several voices. It is the last parameter's, and is named after it; the others
    show as darker thumbs that go along with it. Message thread only.
*/
struct MultiSlider : juce::Component
{
    /** Takes at least one. */
    explicit MultiSlider (const juce::Array<FloatParameter*>& parameters);

    void resized() override;
    void lookAndFeelChanged() override;
    void parentHierarchyChanged() override { lookAndFeelChanged(); }

private:
    void addGhost (FloatParameter&);

    Slider slider;
    juce::OwnedArray<Slider> ghosts;
    SliderGroup group;
    MultiControlModulationsIndicator indicator;
};
} // namespace kiv
