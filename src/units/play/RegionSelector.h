#pragma once

#include "core/modulation/ModulatedParameter.h"
#include "units/play/RegionGesture.h"
#include "widgets/controls/ModulatableControl.h"

namespace kiv::play
{
struct SampleOverviewContent;

/** The region in the overview: a bar with its times, and a line at each edge. Message thread only. */
struct RegionSelector final : juce::Component
{
    /** The bar. A drag moves the region sideways and resizes it up and down, and wires dropped on it do both. */
    struct Beam final : juce::Component, juce::SettableTooltipClient, ModulatableControl
    {
        explicit Beam (SampleOverviewContent&);

        void mouseDown (const juce::MouseEvent&) override;
        void mouseDrag (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent&) override { gesture.reset(); }
        void mouseDoubleClick (const juce::MouseEvent&) override;

        MappableParameter* getMappableParameter() override { return nullptr; }
        juce::Point<int> getModulationAnchor() override { return getLocalBounds().getCentre(); }
        juce::Array<ModulatedParameter*> getModulatedParameters() override;

    private:
        void anchorAt (const juce::MouseEvent&);

        struct Anchor
        {
            double position = 0.0, duration = 0.0;
            juce::Point<float> pointer;
            bool precise = false;
        };

        SampleOverviewContent& content;
        Anchor anchor;
        std::optional<RegionGesture> gesture;
    };

    /** Moves one edge, and pushes the other along when it gets there. */
    struct TrimHandle final : juce::Component, juce::SettableTooltipClient
    {
        enum class Edge
        {
            begin,
            end
        };

        TrimHandle (SampleOverviewContent&, Edge);

        void mouseDown (const juce::MouseEvent&) override;
        void mouseDrag (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent&) override;
        void mouseDoubleClick (const juce::MouseEvent&) override;

    private:
        void anchorAt (const juce::MouseEvent&);
        void moveEdge (double samples);

        struct Anchor
        {
            double samples = 0.0;
            float pointerX = 0.0f;
            bool precise = false;
        };

        SampleOverviewContent& content;
        const Edge edge;
        Anchor anchor;
        std::optional<RegionGesture> gesture;
    };

    static constexpr int barHeight = 12;

    explicit RegionSelector (SampleOverviewContent&);

    /** Follows the content's region and view. */
    void update();

    void paint (juce::Graphics&) override;
    void resized() override { update(); }

    TrimHandle beginHandle, endHandle;
    Beam beam;

private:
    void paintTimes (juce::Graphics&) const;
    void repaintRegion();

    const SampleOverviewContent& content;

    /** In pixels, and never far outside the view. */
    juce::Range<float> edges;
};
} // namespace kiv::play
