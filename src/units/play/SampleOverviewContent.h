#pragma once

#include "core/document/ParameterListener.h"
#include "units/play/EnvelopesOverlay.h"
#include "units/play/PlayheadsOverlay.h"
#include "units/play/Processor.h"
#include "units/play/RegionSelector.h"
#include "units/play/VisibleRange.h"
#include "widgets/displays/ScopeWaveformComponent.h"
#include "widgets/displays/ZoomAndPanDragger.h"
#include "widgets/graduations/GraduationComponent.h"
#include "widgets/layout/Transparent.h"

namespace kiv::play
{
/** One source's waveform, zoomed and panned, with the region and the playheads over it. Message thread only. */
struct SampleOverviewContent final : juce::Component, juce::SettableTooltipClient, private juce::ScrollBar::Listener
{
    SampleOverviewContent (Processor&, std::shared_ptr<Source>, Cursors&);

    float positionToX (FixedPoint) const;
    FixedPoint xToPosition (float x) const;
    double getSamplesPerPixel() const;

    /** Fewer while SHIFT is held. */
    double getDragSamplesPerPixel (const juce::MouseEvent&) const;

    /** In seconds. */
    juce::Range<double> getView() const noexcept { return view; }

    /** In samples. */
    juce::Range<double> getRegion() const noexcept { return region; }
    juce::Range<float> getRegionInPixels() const;

    // These write the parameters into the open undo step: the first from samples, the second from fractions.
    void setRegion (juce::Range<double>);
    void setRegionParameters (double position, double duration);

    /** Meanwhile the region does not follow the parameters, whose rounding would make the other edge creep. */
    void setRegionDragging (bool isDragging);

    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override { regionGesture.reset(); }
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void modifierKeysChanged (const juce::ModifierKeys&) override;

    Processor& processor;
    const std::shared_ptr<Source> source;

    /** Noted once, because the recorder's source changes its length with each take. */
    const int numSamples;

    ModulatedParameter& positionParameter;
    ModulatedParameter& durationParameter;

private:
    void updateView();
    void updateRegionFromParameters();
    void scrollTo (double offsetSeconds);
    void scrollBarMoved (juce::ScrollBar*, double newRangeStart) override;

    struct DragAnchor
    {
        float x = 0.0f;
        FixedPoint position = 0;
        bool precise = false;
    };

    const double sampleRate, duration;
    VisibleRange visibleRange;
    juce::Range<double> view, region;
    bool regionDragging = false;
    DragAnchor dragAnchor;
    std::optional<RegionGesture> regionGesture;

    GraduationComponent timeGraduation;
    ZoomAndPanDragger zoomDragger;
    ScopeWaveformComponent waveform;
    EnvelopesOverlay envelopes { *this };
    PlayheadsOverlay playheads;
    RegionSelector regionSelector { *this };
    Transparent<juce::ScrollBar> scrollBar { false };
    AsyncParameterListener parameterListener;
};
} // namespace kiv::play
