#pragma once

#include "widgets/graduations/GraduationComponent.h"

namespace kiv
{
/** Two axes, and perhaps a fainter third, over the same area, drawn through a cached image. Message thread only. */
struct XYGraduations : juce::Component
{
    XYGraduations (GraduationComponent::Settings x, GraduationComponent::Settings y,
                   std::optional<GraduationComponent::Settings> third = std::nullopt, float opacityOfThird = 1.0f);

    /** Made opaque it takes the window background into its image, which is then much quicker to draw. */
    void paint (juce::Graphics&) override;
    void resized() override;

    const float thirdOpacity;
    GraduationComponent xAxis;
    GraduationComponent yAxis;

    /** Null unless it was asked for. */
    const std::unique_ptr<GraduationComponent> thirdAxis;
};
} // namespace kiv
