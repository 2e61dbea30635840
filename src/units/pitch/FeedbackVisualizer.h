#pragma once

#include "units/pitch/Processor.h"
#include "widgets/displays/CachedShapes.h"
#include "widgets/voices/ReadingsDisplay.h"

namespace kiv::pitch
{
/** The echoes that one shifter's feedback makes of a grain: each a delay later, an interval further and fainter.
    Message thread only.
*/
struct FeedbackVisualizer final : ReadingsDisplay
{
    /** A dot in a glow as wide as a grain. */
    struct Echo
    {
        juce::Point<float> centre;
        float diameter;
        juce::Colour colour;

        bool operator== (const Echo&) const = default;
        juce::Rectangle<float> getBounds() const { return getGlowBounds().getUnion (getDotBounds (centre)); }
        juce::Rectangle<float> getGlowBounds() const
        {
            return juce::Rectangle (diameter, diameter).withCentre (centre);
        }
        void paint (juce::Graphics&) const;
    };

    /** The delay axis starts that many pixels from the left edge. */
    FeedbackVisualizer (Processor&, size_t shifterIndex, int leftMarginPixels);

    void setEchoColour (juce::Colour);
    const std::vector<Echo>& getEchoes() const noexcept { return echoes.get(); }

private:
    void update() override { echoes.set (computeEchoes()); }
    std::vector<Echo> computeEchoes() const;

    // Both go on beyond the ends of their axis.
    float delayToX (float seconds) const;
    float pitchToY (float semitones) const;

    const ShifterReaders& readers;
    const ActiveParameter& activeSwitch;
    const float leftMargin;
    const juce::NormalisableRange<float> pitchRange, delayRange;
    juce::Colour colour;
    CachedShapes<Echo> echoes { *this };
};

/** What a playback rate adds to every interval. It is finite even for a rate of 0. */
float rateToSemitones (float rate);
} // namespace kiv::pitch
