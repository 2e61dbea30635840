#pragma once

#include "widgets/displays/ScopeWaveformComponent.h"
#include "widgets/graduations/GraduationComponent.h"

namespace kiv::play
{
/** The whole of a running take, squeezed further as it grows. Message thread only. */
struct SampleRecordOverview final : juce::Component, Notifier::GraphicalListener
{
    /** The count is that of the samples in the scopes. Both must outlive the view. */
    SampleRecordOverview (const ChannelInfos&, ScopesProcessor&, const std::atomic<int>& numFedSamples);

    void resized() override;
    void notifierChanged() override;

private:
    const float sampleRate;
    const std::atomic<int>& fedLength;
    ScopeWaveformComponent waveform;
    GraduationComponent timeGraduation;
};
} // namespace kiv::play
