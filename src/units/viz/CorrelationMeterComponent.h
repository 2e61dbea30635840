#pragma once

#include "core/ChannelInfos.h"
#include "core/document/ParameterListener.h"
#include "units/viz/CorrelationMeterProcessor.h"
#include "widgets/controls/Slider.h"
#include "widgets/graduations/XYGraduations.h"
#include "widgets/layout/Transparent.h"

#include <deque>

namespace kiv::viz
{
/** Shows each input as a dot with a fading trail. The dot is drawn from its channel's marker towards the markers of
    the channels that it resembles, and away from those that it opposes. Message thread only.
*/
struct CorrelationMeterComponent final : juce::Component, private juce::Timer
{
    /** A channel's marker. It stays where it is dragged until the next change of size or zoom. */
    struct Source final : juce::Component, juce::SettableTooltipClient
    {
        Source (const juce::String& channelName, juce::Colour channelColour);

        void paint (juce::Graphics&) override;
        void mouseDown (const juce::MouseEvent&) override;
        void mouseDrag (const juce::MouseEvent&) override;

    private:
        juce::ComponentDragger dragger;
        juce::ComponentBoundsConstrainer constrainer;
        const juce::Colour colour;
    };

    /** The channel infos are the unit's own, without the sum. */
    CorrelationMeterComponent (CorrelationMeterProcessor&, Document&, const ChannelInfos&);

    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

private:
    void timerCallback() override;

    void setZoom (float newZoom);
    void placeSources();
    juce::Point<float> getDotPosition (int channel) const;

    /** Returns the part of the trail image that it drew on. */
    juce::Rectangle<int> drawDots();

    CorrelationMeterProcessor& processor;
    XYGraduations grid;
    juce::OwnedArray<Source> sources;
    Transparent<Slider> zoomSlider;
    float zoom = 1.0f;

    juce::Image trail;

    /** Where the dots that have not faded yet were drawn, and all of that together. The rest of the image is clear. */
    std::deque<juce::Rectangle<int>> recentAreas;
    juce::Rectangle<int> trailArea;

    AsyncParameterListener parameterListener;
};
} // namespace kiv::viz
