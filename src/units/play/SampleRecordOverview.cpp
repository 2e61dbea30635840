/*
 * Draws a take from its start to the latest sample while it is recorded. The scopes' notifier
 * drives it: each notification reads the number of samples so far and stretches the waveform and
 * the time axis to that duration.
 */
#include "units/play/SampleRecordOverview.h"

#include "units/play/Drawing.h"

namespace kiv::play
{
namespace
{
constexpr int refreshRateHz = 60;
}

SampleRecordOverview::SampleRecordOverview (const ChannelInfos& channels, ScopesProcessor& scopes,
                                            const std::atomic<int>& numFedSamples)
    : GraphicalListener (this, refreshRateHz, { &scopes.notifier }),
      sampleRate (scopes.getSampleRate()),
      fedLength (numFedSamples),
      waveform (scopes, channels, { .dotThreshold = 2.0f, .drawEdges = true }),
      timeGraduation (makeTimeAxis())
{
    addAndMakeVisible (waveform);
    addAndMakeVisible (timeGraduation);
}

void SampleRecordOverview::resized()
{
    waveform.setBounds (getLocalBounds());
    timeGraduation.setBounds (getLocalBounds());
}

void SampleRecordOverview::notifierChanged()
{
    // 96000 samples at 48 kHz give 2 s. The count is atomic because it may change while this reads
    // it.
    const auto seconds = static_cast<float> (fedLength.load()) / sampleRate;
    waveform.setDuration (seconds);
    timeGraduation.setStartAndEnd (0.0f, seconds);
}
} // namespace kiv::play
