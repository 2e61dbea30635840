/*
 * Declares the unit's editor, which ties each slider to one parameter of the document by its id
 * and builds the field from the processor and the channel descriptions.
 */
#pragma once

#include "units/comb/CursorArea.h"
#include "widgets/layout/WithLabel.h"

namespace kiv::comb
{
/** The filters' field, and the unit's sliders below it when there is room. Message thread only. */
struct Editor final : juce::Component
{
    Editor (Processor&, const ChannelInfos&);

    void resized() override;

private:
    static constexpr int leftLabelWidth = 37, rightLabelWidth = 35, predelayLabelWidth = 48;

    // Members are initialised in this order, so the document has to stay ahead of the sliders,
    // whose initialisers use it.
    Document& document;
    CursorArea cursorArea;
    WithLabel<Slider> mixSlider { leftLabelWidth, document, ids::mix };
    WithLabel<Slider> gainSlider { leftLabelWidth, document, ids::globalGain };
    WithLabel<Slider> spreadSlider { leftLabelWidth, document, ids::spread };
    WithLabel<Slider> dampingSlider { rightLabelWidth, document, ids::damping };
    WithLabel<Slider> inharmonicitySlider { rightLabelWidth, document, ids::inharmonicity };
    WithLabel<Slider> positionSlider { rightLabelWidth, document, ids::position };
    WithLabel<Slider> predelaySlider { predelayLabelWidth, document, ids::predelay };
};
} // namespace kiv::comb
