/*
 * Holds the cursor field and seven labelled sliders, each bound to one global parameter of the
 * processor's document.
 */
#pragma once

#include "units/pitch/CursorArea.h"
#include "widgets/layout/WithLabel.h"

namespace kiv::pitch
{
/** The field of shifters, and the unit's sliders under it when there is room. Message thread only. */
struct Editor final : juce::Component
{
    Editor (Processor&, const ChannelInfos&);
    ~Editor() override;

    void resized() override;

private:
    // Labels in the same column share a width, so that their sliders line up.
    static constexpr int leftLabelWidth = 38, rightLabelWidth = 52, rotateLabelWidth = 37;

    // Must be declared before the sliders: members are initialised in the order of declaration,
    // and the sliders' initialisers use this reference.
    Document& document;
    CursorArea cursorArea;
    WithLabel<Slider> mixSlider { leftLabelWidth, document, ids::mix };
    WithLabel<Slider> spreadSlider { leftLabelWidth, document, ids::spread };
    WithLabel<Slider> globalGainSlider { leftLabelWidth, document, ids::globalGain };
    WithLabel<Slider> feedbackSlider { rightLabelWidth, document, ids::feedback };
    WithLabel<Slider> windowSlider { rightLabelWidth, document, ids::window };
    WithLabel<Slider> detectionSlider { rightLabelWidth, document, ids::detection };
    WithLabel<Slider> rotateSlider { rotateLabelWidth, document, ids::rotate };
};
} // namespace kiv::pitch
