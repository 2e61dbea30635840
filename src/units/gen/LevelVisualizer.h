#pragma once

#include "core/document/ParameterListener.h"
#include "units/gen/Processor.h"
#include "widgets/voices/ReadingsDisplay.h"
#include "widgets/voices/RepaintMerger.h"

namespace kiv::gen
{
/** A glow on the cursor field where one generator really sounds, as tall as it is loud. Shown while the generator is
    on. It covers the whole field, but repaints only its glow. Message thread only.
*/
struct LevelVisualizer final : ReadingsDisplay
{
    using Range = juce::NormalisableRange<float>;

    LevelVisualizer (size_t index, Processor&, RepaintMerger&);

    void setColour (juce::Colour);
    void setShowsGain (bool);

    // What the field's axes span, with the unit's ratio and spread taken in.
    void setPitchRange (const Range&);
    void setSpreadRange (const Range&);

    struct Glow
    {
        bool operator== (const Glow&) const = default;

        juce::Point<float> centre;
        float height = 0.0f;
    };

    /** Empty while the generator is off, or sounds outside the field. */
    const std::optional<Glow>& getGlow() const noexcept { return glow; }

    void paint (juce::Graphics&) override;

private:
    void update() override;
    juce::Rectangle<int> getGlowBounds() const;
    std::optional<Glow> measureGlow() const;

    RepaintMerger& repaints;
    const Generator& generator;
    const FloatParameter& globalGain;
    Range pitchRange, spreadRange;
    const Range gainRange;
    juce::Colour colour;
    bool showsGain = false;
    std::optional<Glow> glow;
    AsyncParameterListener activeListener;
};
} // namespace kiv::gen
