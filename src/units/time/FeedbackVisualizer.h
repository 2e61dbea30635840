#pragma once

#include "core/document/ParameterListener.h"
#include "units/time/Processor.h"
#include "widgets/voices/ReadingsDisplay.h"

namespace kiv::time
{
/** The repetitions that the feedback makes of one tap, as a row of fading dots. Message thread only. */
struct FeedbackVisualizer final : ReadingsDisplay
{
    enum class YAxisMode
    {
        gain,
        cutoff
    };

    /** The field's axes as they are labelled: in real seconds, and with the global gain and transposition added. */
    struct Axes
    {
        juce::NormalisableRange<float> delayRange, gainRange, cutoffRange;
        YAxisMode yAxisMode = YAxisMode::gain;
    };

    struct Dot
    {
        juce::Point<float> centre;
        juce::Colour colour;

        bool operator== (const Dot&) const = default;
    };

    /** The axes must outlive it. Call notifierChanged when they have changed. */
    FeedbackVisualizer (Processor&, size_t tapIndex, const Axes&);

    void setTapColour (juce::Colour);
    const std::vector<Dot>& getDots() const noexcept { return dots; }

    void paint (juce::Graphics&) override;

private:
    void update() override;
    std::vector<Dot> computeDots() const;

    const Processor& processor;
    const FilteredTap& tap;
    const Axes& fieldAxes;
    juce::Colour colour;
    std::vector<Dot> dots;
    AsyncParameterListener activeListener;
};
} // namespace kiv::time
