#pragma once

#include "core/document/ParameterListener.h"
#include "units/gain/Description.h"
#include "units/gain/Processor.h"
#include "units/gain/Visualization.h"
#include "widgets/controls/Slider.h"
#include "widgets/graduations/XYGraduations.h"
#include "widgets/layout/WithLabel.h"

namespace kiv::gain
{
/** The Gain slider over a picture of distance, and the other three sliders when there is room. Message thread only. */
struct Editor final : juce::Component
{
    Editor (Processor& processor, const ChannelInfos& channelInfos);

    void resized() override;

private:
    void showTrim (float decibels);
    void showDistance (float distance);

    static constexpr int labelWidth = 47;

    Document& document;
    XYGraduations graduations;
    Visualization visualization;
    Slider gainSlider { Slider::Settings::vertical(), document, ids::gain };
    WithLabel<Slider> trimSlider { labelWidth, document, ids::trim };
    WithLabel<Slider> muffleSlider { labelWidth, document, ids::muffle };
    WithLabel<Slider> distanceSlider { labelWidth, document, ids::distance };
    AsyncParameterListener parameterListener;
};
} // namespace kiv::gain
