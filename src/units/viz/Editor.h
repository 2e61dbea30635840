#pragma once

#include "units/viz/ChannelInfosWithSum.h"
#include "units/viz/CorrelationMeterComponent.h"
#include "units/viz/GlobalControlsComponent.h"
#include "units/viz/OscilloscopeComponent.h"
#include "units/viz/SpectrumAnalyzerComponent.h"
#include "widgets/displays/VUMetersComponent.h"
#include "widgets/layout/StretchableSeparator.h"

namespace kiv::viz
{
/** The meters and the spectrum above the correlation meter and the oscilloscope. The document keeps the positions of
    the bars between them. Message thread only.
*/
struct Editor final : Opaque<juce::Component>
{
    Editor (Processor&, const ChannelInfos&);
    ~Editor() override;

    void resized() override;

private:
    struct ControlsAndMeters final : juce::Component
    {
        ControlsAndMeters (Processor&, const ChannelInfos& unitChannels, const ChannelInfos& channelsWithSum);

        int getDefaultWidth() const;
        void resized() override;

        const int numMeters;
        VUMetersComponent meters;
        GlobalControlsComponent globalControls;
    };

    ChannelInfosWithSum channelsWithSum;
    OscilloscopeComponent oscilloscope;
    SpectrumAnalyzerComponent spectrum;
    CorrelationMeterComponent correlationMeter;
    ControlsAndMeters controlsAndMeters;
    StretchableSeparator scopeSeparator, spectrumSeparator, mainSeparator;
};
} // namespace kiv::viz
