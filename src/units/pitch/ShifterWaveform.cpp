#include "units/pitch/ShifterWaveform.h"

namespace kiv::pitch
{
namespace
{
constexpr float rangeAtUnityGain = 4.0f;
constexpr float lowestGain = 1.0e-5f;
} // namespace

ShifterWaveform::ShifterWaveform (PitchShifter& shownShifter, const ChannelInfos& channelInfos)
    : ScopeWaveformComponent (
          shownShifter.scope, channelInfos,
          { .edgeThickness = 0.0f,
            .newestOnRight = false,
            .timeExponent = 1.0f / shownShifter.readers.delay.getParameter().getNormalisableRange().skew }),
      shifter (shownShifter)
{
    // A frozen shifter records nothing, but its gain may still move.
    for (const auto* reader : { &shifter.readers.gain, &shifter.readers.globalGain })
        listenTo (reader->getParameter().readersNotifier, true);
}

void ShifterWaveform::notifierChanged()
{
    const auto range = rangeAtUnityGain / std::max (shifter.outputGain.get(), lowestGain);

    // A new range redraws by itself.
    if (juce::exactlyEqual (range, getVerticalRange()))
        ScopeWaveformComponent::notifierChanged();
    else
        setVerticalRange (range);
}
} // namespace kiv::pitch
