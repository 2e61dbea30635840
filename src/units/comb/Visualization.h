#pragma once

#include "units/comb/Partials.h"
#include "units/comb/Processor.h"
#include "widgets/voices/ReadingsDisplay.h"

namespace kiv::comb
{
/** The partials of every filter that is on, with the values that it runs with. Message thread only.

    There may be thousands of lines, each with a gradient, so they are blended straight into an image, which is kept
    until one of them changes.
*/
struct Visualization final : ReadingsDisplay
{
    using Range = juce::NormalisableRange<float>;

    explicit Visualization (const Processor&);

    void setColour (size_t filter, juce::Colour);

    // What the field's axes span, with the unit's transposition and decay scale taken in.
    void setPitchRange (const Range&);
    void setDecayRange (const Range&);

    void paint (juce::Graphics&) override;

private:
    void update() override;
    void render (float lineWidth);
    std::vector<Partial> getPartials (size_t filter) const;

    const Processor& processor;
    Range pitchRange, decayRange;
    std::array<juce::Colour, numFilters> colours;
    std::array<std::vector<Partial>, numFilters> partials;

    /** Holds all the lines. */
    juce::Rectangle<int> drawnArea;

    /** In physical pixels. */
    juce::Image image;
    bool imageIsStale = true;
};
} // namespace kiv::comb
