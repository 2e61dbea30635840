#pragma once

#include "units/time/Processor.h"
#include "widgets/displays/CachedShapes.h"
#include "widgets/voices/ReadingsDisplay.h"

namespace kiv::time
{
/** Each tap's band-pass filter, as a bump on the left edge at the height of its cutoff. Message thread only. */
struct FilterVisualizer final : ReadingsDisplay
{
    struct Bump
    {
        juce::Rectangle<float> area;

        /** How far above and below its middle the tip stays broad, in pixels. */
        float shoulder;

        juce::Colour colour;

        bool operator== (const Bump&) const = default;
        juce::Rectangle<float> getBounds() const { return area; }
        void paint (juce::Graphics&) const;
    };

    explicit FilterVisualizer (Processor&);

    /** It shows at the next refresh. */
    void setTapColour (size_t tap, juce::Colour);

    const std::vector<Bump>& getBumps() const noexcept { return bumps.get(); }

private:
    void update() override;
    std::optional<Bump> makeBump (size_t tap) const;

    const Processor& processor;
    const juce::NormalisableRange<float> cutoffRange, resonanceRange;
    std::array<juce::Colour, numTaps> colours;
    Notifier coloursNotifier;
    CachedShapes<Bump> bumps { *this };
};
} // namespace kiv::time
