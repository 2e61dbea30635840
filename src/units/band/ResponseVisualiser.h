#pragma once

#include "core/ChannelInfos.h"
#include "units/band/Processor.h"
#include "widgets/displays/TraceCanvas.h"
#include "widgets/voices/ReadingsDisplay.h"

namespace kiv::band
{
/** The response of each band, a dot where the band really is, and the whole bank's response on each channel.
    The curves always stand on the gain axis. Message thread only.
*/
struct ResponseVisualiser final : ReadingsDisplay
{
    struct BandCurve
    {
        juce::Colour colour;
        juce::Point<float> dot;
        Trace trace;

        bool operator== (const BandCurve&) const = default;
    };

    ResponseVisualiser (Processor&, const ChannelInfos&);

    /** Whether the dots stand at the bands' gains, instead of their widths. */
    void setShowsGain (bool shouldShowGain);

    const std::vector<BandCurve>& getBandCurves() const noexcept { return bandCurves; }
    const std::vector<Trace>& getChannelCurves() const noexcept { return channelCurves; }

    void paint (juce::Graphics&) override;

private:
    void update() override;
    void computeCurves();
    void computeResponse (const ActualParameters::Band&);
    void addResponseToChannels (int rank, int numActive, float spread);
    Trace makeTrace (std::span<const float> gains) const;
    juce::Point<float> placeDot (const ActualParameters::Band&) const;
    float positionToY (float position) const;
    void drawCurves (TraceCanvas::Painter&) const;

    Processor& processor;
    const ChannelInfos& channelInfos;
    const juce::NormalisableRange<float> pitchRange, widthRange, gainRange;
    bool showsGain = false;

    /** The axes are shifted by these two, so the curves are shifted back. */
    float transposition = 0.0f, globalGain = 0.0f;

    // A gain for each pixel column: of the band in hand, and of each channel.
    std::vector<float> response;
    std::vector<std::vector<float>> responses;

    std::vector<BandCurve> bandCurves;
    std::vector<Trace> channelCurves;
    TraceCanvas canvas;

    /** The readers report a value before the frame that holds it is published, so the last change needs a second look.
     */
    juce::TimedCallback secondLook;
};
} // namespace kiv::band
